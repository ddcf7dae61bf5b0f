#pragma once

#include "contracts/ads.h"
#include "contracts/match_results.h"
#include "vehicles/stats.h"

namespace game {

class BoosterStatsManager : public IBoostStatManager {
public:
    void AddStat(StatType type, float val) override { BoosterStats[type] += val; }
    /// Not below 0.
    void RemoveStat(StatType type, float val) override;
    float GetStat(StatType stat) const override;

private:
    StatTable BoosterStats;
};

/// A bonus that is bought with a rewarded ad, and runs out.
class IBooster {
public:
    virtual ~IBooster() = default;

    /// Asks for the ad.
    virtual void Claim() = 0;
    virtual bool Claimed() const = 0;

    Event<bool> onClaimed;
};

/// Gives the player's gun extra charges for the next two matches. It is not saved.
class ExtraAmmoBuster : public engine::Object, public IBooster {
public:
    static constexpr float extraCharges = 2;
    static constexpr int mathCount = 2;

    ExtraAmmoBuster(MediationCallbacks& mediationCallbacks, IBoostStatManager& boostStatManager,
                    GameOverEvent& onGameOver);

    void Claim() override;
    bool Claimed() const override { return claimed; }

private:
    void OnAdClose(bool watched, RewardedAdType type);
    void ProceedClaim();
    void CheckBooster();
    void SetClaimed(bool val);

    MediationCallbacks& mediationCallbacks;
    IBoostStatManager& boostStatManager;
    bool claimed = false;
    /// The game overs left.
    int currentMatchCount = 0;
};

} // namespace game
