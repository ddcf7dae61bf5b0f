/*
 * Plays the ad service for a test: ShowReward only notes the type, and Close later tells the
 * subscribers that the ad has ended.
 */
#pragma once

#include "contracts/ads.h"

namespace test {

/// An ad hub whose ads end when the test says so.
struct ManualAds {
    // The lambdas hold this object's address, so it has to stay where it was built.
    ManualAds() {
        hub.SubscribeOnAdClosed = [this](const engine::Object& owner, auto handler) {
            closed.Subscribe(owner, handler);
        };
        hub.CanTakeReward = [this] { return isReady; };
        hub.ShowReward = [this](game::PLACEMENT_TYPE, game::RewardedAdType type) { showing = type; };
    }

    // The type is reset before the handlers run, so one of them can show the next ad without
    // losing it.
    void Close(bool watched) { closed.Raise(watched, std::exchange(showing, game::RewardedAdType::NONE)); }

    game::MediationCallbacks hub;
    game::Event<bool, game::RewardedAdType> closed;
    bool isReady = true;
    game::RewardedAdType showing = game::RewardedAdType::NONE;
};

} // namespace test
