/*
 * Pays gold for watched ads and limits how many can be claimed in a row. Init must come first,
 * since it sets the save and the wallet that the other steps use; OnDataLoaded then restores the
 * state and lets Update run the timers. A claim either raises the count or starts the lock. The
 * count and both deadlines are written to the save as they change, so they carry over to the next
 * session.
 */
#include "garage/shop/gold_reward_manager.h"

#include "contracts/currency.h"
#include "engine/platform/platform.h"
#include "shell/save/save_data_callbacks.h"

namespace game {
namespace {

engine::DateTime Now() {
    return engine::Platform::Instance().LocalNow();
}

// A span of 90 seconds gives 01:30, and fractions of a second are cut off.
std::string MinutesAndSeconds(engine::Ticks span) {
    const std::chrono::hh_mm_ss parts(span);
    return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}

} // namespace

RewardCoinsCallbacks& GoldRewardManager::Init(MediationCallbacks& mediationCallbacks,
                                              GamePlaySaveCallbacks& save, ICurrencyManager& wallet) {
    saveCallbacks = &save.rewardSaveCallbacks;
    currencyManager = &wallet;
    mediationCallbacks.SubscribeOnAdClosed(
        *this, [this](bool watched, RewardedAdType type) { GerRewardGold(watched, type); });
    rewardCallbacks.TryGetreward = [&mediationCallbacks] {
        mediationCallbacks.ShowReward(PLACEMENT_TYPE::GOLD, RewardedAdType::GOLD);
    };
    rewardCallbacks.getRewardCount = [this] { return goldReward; };
    return rewardCallbacks;
}

void GoldRewardManager::OnDataLoaded(int league) {
    endTime = saveCallbacks->RewardTime();
    curOpenCount = saveCallbacks->RewardCoinsOpenCount();
    resetTimeInterval = saveCallbacks->RewardResetTime();
    ChangeGoldReward(league);
    // A lock that ran out while the game was closed ends here, and one still running is announced
    // to the listeners again.
    completeDelay = endTime <= Now();
    rewardCallbacks.onLockReward.Raise(!completeDelay);
    // Set last, since the timers need the loaded deadlines.
    startListen = true;
}

void GoldRewardManager::ChangeGoldReward(int league) {
    // Throws for a league outside the list.
    goldReward = settings.goldRewardByLeague.at(league);
    rewardCallbacks.setUiRewardCount.Raise(goldReward);
}

void GoldRewardManager::Update() {
    if (startListen)
        UpdateTime();
}

void GoldRewardManager::GerRewardGold(bool watched, RewardedAdType type) {
    // The same event reports ads for other rewards, so the type has to match.
    if (watched && type == RewardedAdType::GOLD)
        GetGold();
}

void GoldRewardManager::GetGold() {
    currencyManager->AddCurrency(CurrencyType::Gold, goldReward);
    rewardCallbacks.onGoldReceive.Raise();
    // With a limit of 3, two claims bring the count to 1 and 2, and the third finds 2 + 1 >= 3 and
    // starts the lock. With a limit of 1 each claim does.
    if (curOpenCount + 1 >= settings.maxOpenTime) {
        OnMaxOpen();
        return;
    }
    // Every claim short of the limit moves this deadline to 1200 seconds from now, so the count is
    // dropped after a pause of that length.
    resetTimeInterval = Now() + afterClaimInterval;
    saveCallbacks->SetRewardResetTime(resetTimeInterval);
    SetOpenCount(curOpenCount + 1);
}

void GoldRewardManager::OnMaxOpen() {
    endTime = Now() + settings.delayInterval;
    completeDelay = false;
    rewardCallbacks.onLockReward.Raise(true);
    saveCallbacks->SetRewardTime(endTime);
    SetOpenCount(0);
}

void GoldRewardManager::UpdateTime() {
    // Most frames have nothing to time, and reading the local clock is not free.
    if (curOpenCount == 0 && completeDelay)
        return;
    const engine::DateTime now = Now();
    // Once the count is 0 this no longer applies, so the save is written once and not on each
    // frame.
    if (curOpenCount != 0 && resetTimeInterval <= now)
        SetOpenCount(0);
    if (completeDelay)
        return;
    // Turns true once per lock, so the unlocking is raised a single time; until then each frame
    // sends the time left.
    completeDelay = endTime <= now;
    if (completeDelay)
        rewardCallbacks.onLockReward.Raise(false);
    else
        rewardCallbacks.onRewardTimeUpdate.Raise(MinutesAndSeconds(endTime - now));
}

void GoldRewardManager::SetOpenCount(int count) {
    curOpenCount = count;
    saveCallbacks->SetRewardCoinsOpenCount(count);
}

} // namespace game
