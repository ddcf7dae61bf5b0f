/*
 * Keeps a table of stat bonuses and a booster that adds to it after a watched ad. Game overs count
 * the booster down until the bonus is taken back.
 */
#include "vehicles/boosters/extra_ammo_buster.h"

#include <algorithm>

namespace game {

void BoosterStatsManager::RemoveStat(StatType type, float val) {
    BoosterStats[type] = std::max(0.f, GetStat(type) - val);
}

float BoosterStatsManager::GetStat(StatType stat) const {
    // A lookup by find works on the const table and adds no entry for an unknown stat.
    const auto entry = BoosterStats.find(stat);
    return entry == BoosterStats.end() ? 0 : entry->second;
}

ExtraAmmoBuster::ExtraAmmoBuster(MediationCallbacks& mediationCallbacks, IBoostStatManager& boostStatManager,
                                 GameOverEvent& onGameOver)
    : mediationCallbacks(mediationCallbacks), boostStatManager(boostStatManager) {
    mediationCallbacks.SubscribeOnAdClosed(*this, std::bind_front(&ExtraAmmoBuster::OnAdClose, this));
    onGameOver.Subscribe(*this, [this](const MatchResultsPtr&, bool) { CheckBooster(); });
}

void ExtraAmmoBuster::Claim() {
    mediationCallbacks.ShowReward(PLACEMENT_TYPE::ROCKET_COUNT_BOOSTER, RewardedAdType::ROCKET_COUNT_BOOSTER);
}

void ExtraAmmoBuster::OnAdClose(bool watched, RewardedAdType type) {
    if (watched && type == RewardedAdType::ROCKET_COUNT_BOOSTER)
        ProceedClaim();
}

void ExtraAmmoBuster::ProceedClaim() {
    // A second reward while one is running neither stacks nor restarts the count.
    if (claimed)
        return;
    currentMatchCount = mathCount;
    // Listeners are told before the stat changes, so one that reads it at once sees the old value.
    SetClaimed(true);
    boostStatManager.AddStat(StatType::BulletCapacity, extraCharges);
}

void ExtraAmmoBuster::CheckBooster() {
    // From 2, the first game over leaves 1 and the second reaches 0, which ends the boost.
    if (--currentMatchCount > 0)
        return;
    Log::Info("BOOST OVEr");
    SetClaimed(false);
    boostStatManager.RemoveStat(StatType::BulletCapacity, extraCharges);
}

void ExtraAmmoBuster::SetClaimed(bool val) {
    claimed = val;
    onClaimed.Raise(val);
}

} // namespace game
