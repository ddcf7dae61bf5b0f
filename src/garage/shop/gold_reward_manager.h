#pragma once

#include "contracts/ads.h"
#include "garage/shop/shop_callbacks.h"

namespace game {

class GamePlaySaveCallbacks;
class ICurrencyManager;
class RewardSaveCallbacks;

/// Pays gold for an ad. Some claims in a row lock the offer for a while; a pause forgets them.
class GoldRewardManager : public engine::Component {
public:
    struct Settings {
        std::vector<int> goldRewardByLeague;
        /// The claim with this number starts the lock.
        int maxOpenTime = 1;
        std::chrono::seconds delayInterval{3600};
    };

    explicit GoldRewardManager(Settings settings) : settings(std::move(settings)) {}

    RewardCoinsCallbacks& Init(MediationCallbacks& mediationCallbacks, GamePlaySaveCallbacks& saveCallbacks,
                               ICurrencyManager& currencyManager);
    void OnDataLoaded(int league);
    void ChangeGoldReward(int league);

    void Update() override;

private:
    static constexpr std::chrono::seconds afterClaimInterval{1200};

    void GerRewardGold(bool watched, RewardedAdType type);
    void GetGold();
    void OnMaxOpen();
    void UpdateTime();
    void SetOpenCount(int count);

    Settings settings;
    RewardCoinsCallbacks rewardCallbacks;
    RewardSaveCallbacks* saveCallbacks = nullptr;
    ICurrencyManager* currencyManager = nullptr;

    int goldReward = 0;
    int curOpenCount = 0;
    /// On the local clock: when the claims are forgotten, and when the lock ends.
    engine::DateTime resetTimeInterval;
    engine::DateTime endTime;
    bool startListen = false;
    /// No lock is running.
    bool completeDelay = true;
};

} // namespace game
