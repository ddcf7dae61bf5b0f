#pragma once

#include "contracts/list_helpers.h"
#include "vehicles/cards/battle_card.h"

namespace game {

class IBattleCardFabric;

using CardOdds = std::vector<WeightableSimpleType<BattleCardId>>;

/// Which cards can come, and how likely each is.
struct RewardBattleCardBalance {
    /// For how many rewards in a row it is in force.
    int usageLimiter = 0;
    CardOdds rewardCards;
    CardOdds supportCards;
    CardOdds premiumCards;
};

using CardBalances = std::vector<RewardBattleCardBalance>;

class ICardCreator {
public:
    virtual ~ICardCreator() = default;

    virtual BattleCardPtr CreateSupportCard() = 0;
    virtual BattleCardPtr CreateDefaulCard(IProjectileLoaderManager& inventory) = 0;
    /// Drawn one by one, so a kind may come more than once.
    virtual BattleCardList CreateRandomCards(int count, IProjectileLoaderManager& inventory) = 0;
    virtual BattleCardPtr AddPremiumCard(IProjectileLoaderManager& inventory) = 0;
    virtual BattleCardPtr AddFreePremiumCard(IProjectileLoaderManager& inventory) = 0;
    /// Loads the shots of that many cards of each kind, and keeps no card.
    virtual void CreateBotCard(IProjectileLoaderManager& inventory,
                               const std::map<BattleCardId, int>& cardInfos) = 0;
};

class IRewardCardBalanceCounter {
public:
    virtual ~IRewardCardBalanceCounter() = default;
    /// Counts one more reward as taken.
    virtual void UpdateRewardsCount() = 0;
};

/// Draws cards from the balance in force. That follows the number of rewards taken: first the linear balances
/// once each, then the loop for ever.
class CardCreator : public ICardCreator, public IRewardCardBalanceCounter {
public:
    CardCreator(IBattleCardFabric& battleCardFabric, CardBalances linear, CardBalances loop,
                int rewardCardsCount);

    BattleCardPtr CreateSupportCard() override;
    BattleCardPtr CreateDefaulCard(IProjectileLoaderManager& inventory) override;
    BattleCardList CreateRandomCards(int count, IProjectileLoaderManager& inventory) override;
    BattleCardPtr AddPremiumCard(IProjectileLoaderManager& inventory) override;
    BattleCardPtr AddFreePremiumCard(IProjectileLoaderManager& inventory) override;
    void CreateBotCard(IProjectileLoaderManager& inventory,
                       const std::map<BattleCardId, int>& cardInfos) override;

    void UpdateRewardsCount() override { SetRewardCardsCount(rewardCardsCount + 1); }
    int RewardCardsCount() const { return rewardCardsCount; }
    void SetRewardCardsCount(int count);

private:
    void SelectRewardBattleCardBalance();

    IBattleCardFabric& battleCardFabric;
    const CardBalances rewardBattleCardBalancesLinear;
    const CardBalances rewardBattleCardBalancesLoop;
    const int linearCardsTotalLimit;
    const int loopCardsTotalLimit;
    /// Empty until one has been chosen, so that a draw fails.
    RewardBattleCardBalance selectedRewardBattleCardBalance;
    int rewardCardsCount;
};

} // namespace game
