/*
 * Picks the entry for the device's language; the list must not be empty, or at(0) throws.
 */
#include "services/consent/localization_settings.h"

namespace Orvet {

const UserContestSettingLanguage& LocalizationSettings::GetLocalization() const {
    const UserContestSettingLanguage* match = FindLanguage(localizations, GetLanguageIso());
    return match ? *match : localizations.at(0);
}

} // namespace Orvet
