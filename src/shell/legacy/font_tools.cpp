/*
 * Sweeps all labels under a node, inactive ones included, to change their fonts, add plain copies
 * of the rich ones or pass DisableBolt on to them. IsRich decides by component, not by the text
 * itself.
 */
#include "shell/legacy/font_tools.h"

#include "engine/ui/text.h"
#include "shell/localization/localized_text.h"

namespace game {

namespace {

constexpr bool includeInactive = true;

bool IsRich(const engine::Text& text) {
    return text.GetNode().Get<RichTextLocalized>() != nullptr;
}

// Works on its own copy of the style, so everything but the font is carried over unchanged.
engine::LabelStyle WithFont(engine::LabelStyle style, const std::string& font) {
    style.font = font;
    return style;
}

} // namespace

void ChangeFonts(Node& root, const std::string& newFOnt, const std::string& newFOntRich) {
    for (engine::Text* text : root.GetInChildren<engine::Text>(includeInactive))
        text->SetStyle(WithFont(text->Style(), IsRich(*text) ? newFOntRich : newFOnt));
}

void SwapRichToText(Node& root, const std::string& defaultFont) {
    for (const engine::Text* text : root.GetInChildren<engine::Text>(includeInactive)) {
        if (!IsRich(*text))
            continue;
        // The copy gets no RichTextLocalized, so a later sweep treats it as plain. The rich label
        // stays, so running this twice adds a second copy.
        Node& copy = text->GetNode().Parent()->AddChild(text->GetNode().name + "_plain");
        copy.Add<engine::RectTransform>(text->GetRect().GetPlacement());
        copy.Add<engine::Text>(text->GetText(), WithFont(text->Style(), defaultFont), text->color);
    }
}

void DisableBolt(Node& root) {
    for (RichTextLocalized* text : root.GetInChildren<RichTextLocalized>(includeInactive))
        text->DisableBolt();
}

} // namespace game
