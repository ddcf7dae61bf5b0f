/*
 * Picks the language of the GDPR window and prepares its texts for display. SetLanguage chooses an
 * entry, and the getters read that entry anew at each call, so a change of language shows in the
 * next text fetched. Trimming, line breaks and the company name are settled first and the display
 * order last, except in the Hebrew description.
 */
#include "services/consent/user_consent_localization.h"

#include "engine/text/arabic_shaper.h"
#include "engine/text/utf8.h"
#include "services/consent/consent_log.h"
#include "services/texts.h"

namespace Orvet {
namespace {

using namespace game::texts;

/// In reading order, with an asterisk for the name: that goes in after the reversal, to stay readable.
constexpr const char* hebrewDescription = "המשחק * שומר במכשיר הזה את\n"
                                          "ההתקדמות שלך, את ההגדרות ויומן משחק.\n"
                                          "שום דבר לא נשלח לשום מקום.\n"
                                          "המשך המשחק מהווה הסכמה לתנאים שלהלן.";

/// A long text goes on two lines.
std::string ButtonText(std::string text) {
    constexpr std::size_t longText = 18;
    // Trimmed first, so that a space at the end is not taken for the place to break.
    text = Trimmed(text);
    const std::size_t lastSpace = text.rfind(' ');
    // Length is counted in clusters, since a Hindi or Thai letter takes several bytes. "Terms and
    // Conditions" has 20, so it breaks before "Conditions"; a text of 17, or one without a space,
    // stays on one line.
    if (lastSpace != text.npos && engine::SplitIntoClusters(text).size() >= longText)
        text[lastSpace] = '\n';
    return text;
}

} // namespace

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    if (IsHebrew())
        return Replaced(InDisplayOrder(hebrewDescription), "*", companyName);
    const std::string text = Trimmed(Replaced(GDPRDescription, PlaceholderCompany, companyName));
    return IsArabic() ? engine::ShapeArabic(text) : text;
}

UserConsentLocalization::UserConsentLocalization(std::vector<UserConsentLanguage> entries)
    : localizations(std::move(entries)) {
    SetLanguage(GetLanguageIso());
}

void UserConsentLocalization::SetLanguage(const std::string& iso) {
    const UserConsentLanguage* entry = FindLanguage(localizations, LowerCased(iso));
    if (!entry) {
        ConsentLog("Can't find language with iso {}!", iso);
        entry = FindLanguage(localizations, EnglishIso);
    }
    if (!entry)
        throw std::runtime_error(fmt::format("{}The consent texts lack English.", logPrefix));
    // Assigned last, so a throw leaves the former choice in place. An index, unlike a pointer,
    // also stays right when the object is copied.
    currentLanguageIndex = static_cast<std::size_t>(entry - localizations.data());
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const {
    return Current().InDisplayOrder(Trimmed(Current().GDPRHeader));
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName) const {
    return Current().Description(companyName);
}

// The line is broken before the text is reordered, or a right-to-left text would begin on its second line.
std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return Current().InDisplayOrder(ButtonText(Current().GDPRTermsButton));
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return Current().InDisplayOrder(ButtonText(Current().GDPRPrivacyButton));
}

std::string UserConsentLocalization::GetAcceptText() const {
    return Current().InDisplayOrder(Trimmed(Current().GDPRAcceptButton));
}

} // namespace Orvet
