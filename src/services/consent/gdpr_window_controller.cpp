/*
 * Fills the consent window from one Content: pictures and texts first, then the changes for Thai
 * and Hindi, and last the button handlers. The order matters, since the Hindi conversion reads
 * back the labels that ShowTexts has written. A click on the accept button runs a list of actions,
 * which can still grow after the window is set up.
 */
#include "services/consent/gdpr_window_controller.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/consent/unicode_to_kruti.h"
#include "services/texts.h"

namespace Orvet {
namespace {

using engine::LabelStyle;
using engine::Text;

void SetSize(Text& label, float size) {
    // The style is copied, changed and set back, so that the label keeps its font and other
    // settings.
    LabelStyle style = label.Style();
    style.size = size;
    label.SetStyle(style);
}

// Can turn wrapping off but not on again: a label once written in display order stays unwrapped in
// later calls.
void Write(Text& label, const std::string& text, const std::string& font, bool inDisplayOrder = false) {
    LabelStyle style = label.Style();
    style.font = font;
    style.inDisplayOrder = inDisplayOrder;
    // Wrapping a text in display order would put its end on the first line.
    style.wrap = style.wrap && !inDisplayOrder;
    label.SetStyle(style);
    label.SetText(text);
}

} // namespace

void HindiBlockController::SetCompanyName(const std::string& name) {
    constexpr int longName = 12;
    engine::Log::Info("TADAA!");
    // A name of 11 characters goes to the short label, one of 12 to the long label; the other
    // label is hidden.
    const bool isShort = engine::CountCharacters(name) < longName;
    widgets.shortText.GetNode().SetActive(isShort);
    widgets.longText.GetNode().SetActive(!isShort);
    (isShort ? widgets.shortText : widgets.longText).SetText(name);
}

// Call it once per window: a second call would put onAccept in the list twice.
void GDPRWindowController::Initialize(const Content& content) {
    widgets.logoImage.picture = content.companyLogo;
    widgets.mascotImage.picture = content.mascotLogo;
    widgets.mascotImage.GetNode().SetActive(bool(content.mascotLogo));

    ShowTexts(content);
    if (content.isThai)
        EnlargeForThai();
    // Takes both a Hindi text and a legacy font. Exactly one of the main text and the Hindi block
    // is active afterwards.
    const bool usesLegacyHindi = content.isHindi && !fonts.hindiFontChankaya.empty();
    widgets.mainText.GetNode().SetActive(!usesLegacyHindi);
    widgets.hindiBlockController.GetNode().SetActive(usesLegacyHindi);
    if (usesLegacyHindi)
        ConvertToLegacyHindi(content);

    AddOnClickListener(content.onAccept);
    // The list is read at the click, not now, so actions added after this call run too.
    widgets.acceptButton.onClick.Subscribe(*this, [this] {
        for (const engine::Action& action : onAccepted)
            action();
    });
    // The handlers keep their own copy of each link, because content need not outlive this call.
    widgets.termsButton.onClick.Subscribe(*this, [this, link = content.termsLink] { openLink(link); });
    widgets.privacyButton.onClick.Subscribe(*this, [this, link = content.privacyLink] { openLink(link); });
}

void GDPRWindowController::ShowTexts(const Content& content) {
    const std::string& font = content.isThai ? fonts.thaiFont : fonts.defaultFont;
    Write(widgets.header, content.header, font, content.overflows);
    Write(widgets.mainText, content.mainText, font, content.overflows);
    Write(widgets.termsText, content.termsText, font, content.overflows);
    Write(widgets.privacyText, content.privacyText, font, content.overflows);
    Write(widgets.acceptText, content.acceptText, font, content.overflows);
}

/// These are upper limits: each text still shrinks to fit its box.
void GDPRWindowController::EnlargeForThai() {
    constexpr float shortTextSize = 80;
    constexpr float mainTextSize = 60;
    for (Text* label : {&widgets.header, &widgets.termsText, &widgets.privacyText, &widgets.acceptText})
        SetSize(*label, shortTextSize);
    SetSize(widgets.mainText, mainTextSize);
}

void GDPRWindowController::ConvertToLegacyHindi(const Content& content) {
    // The labels must still hold Unicode text here; running this twice would convert text that is
    // already converted.
    for (Text* label : {&widgets.header, &widgets.termsText, &widgets.privacyText, &widgets.acceptText})
        Write(*label, UnicodeToKruti::Convert(label->GetText()), fonts.hindiFontChankaya);

    using namespace game::texts;
    // Starts from the content, as the main label is hidden in this mode and stays unconverted. The
    // name is cut out because SetCompanyName shows it separately, and trimming removes the blanks
    // that it leaves at either end.
    const std::string withoutName = Trimmed(Replaced(content.mainText, content.companyName, ""));
    HindiBlockController& block = widgets.hindiBlockController;
    Write(block.Description(), UnicodeToKruti::Convert(withoutName), fonts.hindiFontChankaya);
    block.SetCompanyName(content.companyName);
}

} // namespace Orvet
