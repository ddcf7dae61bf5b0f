/*
 * Turns the number of rewards taken into a set of card odds and draws cards from it. The odds are
 * chosen at construction and whenever the count is set; draws in between read the stored copy.
 * Drawing does not move the count, so a taken reward has to be reported through
 * UpdateRewardsCount.
 */
#include "vehicles/cards/card_creator.h"

#include "vehicles/cards/battle_card_fabric.h"

namespace game {
namespace {

using WeightListExtensions::GetRandomByWeight;

int TotalLimit(const CardBalances& balances) {
    int total = 0;
    for (const RewardBattleCardBalance& balance : balances)
        total += balance.usageLimiter;
    return total;
}

/// Null when the balances run out before that reward.
const RewardBattleCardBalance* BalanceOfReward(const CardBalances& balances, int reward) {
    // Takes each span off the number in turn. With limits 2 and 3, reward 4 becomes 2 and falls in
    // the second balance, while reward 5 runs past both.
    for (const RewardBattleCardBalance& balance : balances) {
        if (reward < balance.usageLimiter)
            return &balance;
        reward -= balance.usageLimiter;
    }
    return nullptr;
}

} // namespace

// The totals are summed from the members, as the parameters have been moved from by then. This
// relies on the lists being declared before the totals.
CardCreator::CardCreator(IBattleCardFabric& battleCardFabric, CardBalances linear, CardBalances loop,
                         int rewardCardsCount)
    : battleCardFabric(battleCardFabric), rewardBattleCardBalancesLinear(std::move(linear)),
      rewardBattleCardBalancesLoop(std::move(loop)),
      linearCardsTotalLimit(TotalLimit(rewardBattleCardBalancesLinear)),
      loopCardsTotalLimit(TotalLimit(rewardBattleCardBalancesLoop)), rewardCardsCount(rewardCardsCount) {
    SelectRewardBattleCardBalance();
}

void CardCreator::SetRewardCardsCount(int count) {
    rewardCardsCount = count;
    SelectRewardBattleCardBalance();
}

void CardCreator::SelectRewardBattleCardBalance() {
    const auto* balance = BalanceOfReward(rewardBattleCardBalancesLinear, rewardCardsCount);
    // With a linear total of 5 and a loop total of 4, reward 11 gives (11 - 5) % 4 = 2. The check
    // on the total prevents a division by zero when there is no loop.
    if (!balance && loopCardsTotalLimit > 0)
        balance = BalanceOfReward(rewardBattleCardBalancesLoop,
                                  (rewardCardsCount - linearCardsTotalLimit) % loopCardsTotalLimit);
    // Without a match the earlier choice stays in force.
    if (balance)
        selectedRewardBattleCardBalance = *balance;
}

BattleCardPtr CardCreator::CreateSupportCard() {
    return battleCardFabric.CreateSupportCard(
        GetRandomByWeight(selectedRewardBattleCardBalance.supportCards));
}

BattleCardPtr CardCreator::CreateDefaulCard(IProjectileLoaderManager& inventory) {
    // A fixed kind, so this works even when no balance has been chosen.
    return battleCardFabric.CreateAmmoCard(BattleCardId::RocketCard, inventory);
}

BattleCardList CardCreator::CreateRandomCards(int count, IProjectileLoaderManager& inventory) {
    BattleCardList cards;
    for (int i = 0; i < count; ++i) {
        const BattleCardId id = GetRandomByWeight(selectedRewardBattleCardBalance.rewardCards);
        cards.push_back(battleCardFabric.CreateAmmoCard(id, inventory));
    }
    return cards;
}

BattleCardPtr CardCreator::AddPremiumCard(IProjectileLoaderManager& inventory) {
    const BattleCardId id = GetRandomByWeight(selectedRewardBattleCardBalance.premiumCards);
    return battleCardFabric.CreatePremiumAmmoCard(id, inventory, false);
}

BattleCardPtr CardCreator::AddFreePremiumCard(IProjectileLoaderManager& inventory) {
    return battleCardFabric.CreateFreePremiumAmmoCard(BattleCardId::BigRocketCard, inventory);
}

void CardCreator::CreateBotCard(IProjectileLoaderManager& inventory,
                                const std::map<BattleCardId, int>& cardInfos) {
    for (const auto& [id, count] : cardInfos)
        for (int i = 0; i < count; ++i)
            battleCardFabric.CreateAmmoCard(id, inventory);
}

} // namespace game
