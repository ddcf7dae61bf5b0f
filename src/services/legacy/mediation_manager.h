#pragma once

#include "contracts/ads.h"

namespace game {

/// An ad layer without ads: always ready, and every reward is granted at once.
class MediationManager : public engine::Component, public engine::SingleInstance<MediationManager> {
public:
    MediationCallbacks& Init();

    void ShowReward(PLACEMENT_TYPE placement, RewardedAdType type);
    /// Announces an outcome for the type that was asked for last.
    void OnRewardComplete(bool value) { onAdClosed.Raise(value, lastType); }

private:
    MediationCallbacks hub;
    Event<bool, RewardedAdType> onAdClosed;
    RewardedAdType lastType = RewardedAdType::NONE;
};

} // namespace game
