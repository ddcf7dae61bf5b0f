#pragma once

#include "services/consent/consent_language.h"

namespace Orvet {

/// The labels of the settings panel's two consent buttons in one language.
struct UserContestSettingLanguage : ConsentLanguage {
    /// Draw both with `LabelStyle::inDisplayOrder` set to `GoesOverflow()`.
    std::string GetGDPSettingsRLabel() const { return InDisplayOrder(GDPRSettingsLabel); }
    std::string GetCMPSettingsLabel() const { return InDisplayOrder(CMPSettingsLabel); }

    std::string GDPRSettingsLabel;
    std::string CMPSettingsLabel;
};

struct LocalizationSettings {
    /// The entry for the device's language, or the first.
    const UserContestSettingLanguage& GetLocalization() const;

    std::vector<UserContestSettingLanguage> localizations;
};

} // namespace Orvet
