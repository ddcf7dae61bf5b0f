/*
 * Looks up a country code whatever its case, by lowering it to match the list.
 */
#include "services/consent/user_consent_settings.h"

#include "services/texts.h"

#include <algorithm>

namespace Orvet {

bool UserConsentSettings::IsCmpCountry(const std::string& code) const {
    return std::ranges::count(supportedCountryCodes, game::texts::LowerCased(code)) > 0;
}

} // namespace Orvet
