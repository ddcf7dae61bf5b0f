#pragma once

#include "services/consent/localization_settings.h"
#include "services/consent/user_consent_manager.h"
#include "services/identity/user_id_loader.h"
#include "services/local/local_services.h"

namespace game {

/// The services that outlive both scenes, set up from assets/data/services.json. Needs a running engine.
struct ApplicationServices {
    ApplicationServices();

    LocalServices local;
    const OutsideServices& outside = local.Outside();
    Orvet::UserConsentManager consent;
    UserIdLoader userIdLoader{outside.appId};
    /// For `StartAttribution`.
    std::string attributionKey;
};

Orvet::UserConsentSettings LoadUserConsentSettings();
Orvet::UserConsentLocalization LoadUserConsentLocalization();
/// The labels of the settings panel's consent buttons.
Orvet::LocalizationSettings LoadLocalizationSettings();

} // namespace game
