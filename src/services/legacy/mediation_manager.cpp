/*
 * Fills a callback hub that stands in for an ad layer: queries answer yes, interstitials and
 * banners do nothing, and a reward request raises onAdClosed with true within the call.
 */
#include "services/legacy/mediation_manager.h"

namespace game {

MediationCallbacks& MediationManager::Init() {
    const auto subscribe = [this](const engine::Object& owner, MediationCallbacks::AdClosedHandler handler) {
        onAdClosed.Subscribe(owner, std::move(handler));
    };
    const auto nothing = [](auto) {};
    const auto always = [](auto...) { return true; };
    hub = {.SubscribeOnAdClosed = subscribe,
           .ShowInterstitial = nothing,
           .ShowReward = std::bind_front(&MediationManager::ShowReward, this),
           .ShowBanner = nothing,
           .IsRewardReady = always,
           .CanTakeReward = always,
           .CheckRewardReady = always};
    return hub;
}

void MediationManager::ShowReward(PLACEMENT_TYPE, RewardedAdType type) {
    // Set before the raise, because OnRewardComplete passes lastType to the subscribers.
    lastType = type;
    OnRewardComplete(true);
}

} // namespace game
