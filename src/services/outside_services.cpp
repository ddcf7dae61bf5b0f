/*
 * Starts the outside services in a set order: attribution gets its user id before Initialize and
 * Start, and social is dealt with before collection is switched on.
 */
#include "services/outside_services.h"

#include "services/analytics/analytics_sdks.h"
#include "services/texts.h"

namespace game {

void StartAttribution(const OutsideServices& services, const std::string& developerKey,
                      const std::string& userId) {
    if (!texts::IsBlank(userId))
        services.attribution.SetCustomerUserId(userId);
    services.attribution.Initialize(developerKey, "");
    services.attribution.Start();
}

void StartSocialAndCollection(const OutsideServices& services) {
    // A call does one or the other, so a service that was just initialised is not activated as
    // well.
    if (services.social.IsInitialized())
        services.social.ActivateApp();
    else
        services.social.Initialize();
    services.secondAnalytics.SetCollectionEnabled(true);
}

} // namespace game
