#pragma once

#include "services/consent/consent_language.h"

namespace Orvet {

/// The GDPR window's texts in one language.
struct UserConsentLanguage : ConsentLanguage {
    static constexpr std::string_view PlaceholderCompany = "<companyname>";

    std::string Description(const std::string& companyName) const;

    std::string GDPRHeader;
    /// In Arabic it is not wrapped, and brings its own line breaks. Hebrew has a built-in one.
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
};

/// The GDPR window's texts in the device's language, whichever language the game itself is set to.
class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";

    /// English must be among them.
    explicit UserConsentLocalization(std::vector<UserConsentLanguage> localizations);

    /// An unknown language gives English.
    void SetLanguage(const std::string& iso);
    const std::string& CurrentLanguage() const { return Current().languageIso; }

    std::string GetGDPRHeaderLocalized() const;
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;

    bool IsOverflowRequired() const { return Current().GoesOverflow(); }
    bool GetIsHindi() const { return Current().IsHindi(); }
    bool GetIsThai() const { return Current().IsThai(); }

private:
    const UserConsentLanguage& Current() const { return localizations.at(currentLanguageIndex); }

    std::vector<UserConsentLanguage> localizations;
    std::size_t currentLanguageIndex = 0;
};

} // namespace Orvet
