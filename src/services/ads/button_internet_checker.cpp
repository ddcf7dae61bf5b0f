/*
 * Counts down in fixed steps, then sets the canvas group's alpha from the ad's readiness; while no
 * mediation manager exists, the countdown stands still.
 */
#include "services/ads/button_internet_checker.h"

#include "engine/ui/canvas_group.h"
#include "services/ads/ad_mediation_manager.h"

namespace game {

void ButtonInternetChecker::FixedUpdate() {
    const AdMediationManager* ads = AdMediationManager::FindInstance();
    if (!ads)
        return;
    updateTime -= Time::step;
    if (updateTime >= 0)
        return;
    updateTime = checkInterval;
    cg.alpha = ads->RewardedAdReadyNoEvent(placement) ? 0 : 1;
}

} // namespace game
