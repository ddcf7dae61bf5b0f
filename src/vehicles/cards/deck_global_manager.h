#pragma once

#include "contracts/ads.h"
#include "vehicles/cards/battle_card.h"

namespace game {

class IDeckModel;
class IRewardCardBalanceCounter;

class IGlobalDeckModel {
public:
    virtual ~IGlobalDeckModel() = default;

    /// Every registered deck receives the reward cards.
    virtual void RegisterDeck(IDeckModel& deck) = 0;
    virtual void AssignDeck(IDeckModel& deck) = 0;
    /// Only if it is the assigned one.
    virtual void UnAssignDeck(IDeckModel& deck) = 0;

    /// Both ask for a rewarded ad, and grant once it has been watched.
    virtual void TakeCardsReward() = 0;
    virtual void UnlockCard(BattleCardPtr card) = 0;

    virtual void SelectCard(BattleCardPtr card) = 0;
    virtual bool IsDefaultCard(const BattleCardPtr& card) const = 0;

    Event<IDeckModel&> OnDeckAssigned;
    Event<IDeckModel&> OnDeckUnassigned;
};

class ITutorialDeckModel {
public:
    virtual ~ITutorialDeckModel() = default;
    /// Selects the first ultimate card, if there is one.
    virtual void SelectUltimateCardTutorial() = 0;
};

/// Knows which deck is in play, and runs the two ad flows: for the reward cards and for a locked card.
class DeckGlobalManager : public engine::Object,
                          public IGlobalDeckModel,
                          public ITutorialDeckModel,
                          public IResetable {
public:
    DeckGlobalManager(IRewardCardBalanceCounter& rewardCardBalanceCounter,
                      MediationCallbacks& mediationCallbacks);

    void RegisterDeck(IDeckModel& deck) override;
    void AssignDeck(IDeckModel& deck) override;
    void UnAssignDeck(IDeckModel& deck) override;
    void TakeCardsReward() override;
    void UnlockCard(BattleCardPtr card) override;
    void SelectCard(BattleCardPtr card) override;
    bool IsDefaultCard(const BattleCardPtr& card) const override;
    void SelectUltimateCardTutorial() override;
    void OnReset() override;

private:
    void OnAdCLosed(bool watched, RewardedAdType type);
    void UnlockLastLockedCard();
    void GrantRewardCards();

    IRewardCardBalanceCounter& rewardCardBalanceCounter;
    MediationCallbacks& mediationCallbacks;
    /// Null between matches.
    IDeckModel* assignedDeck = nullptr;
    std::vector<IDeckModel*> registerDecks;
    /// The card whose ad is pending.
    BattleCardPtr lastLockedCard;
};

} // namespace game
