/*
 * Routes card actions to the one assigned deck and grants rewards after a watched ad. A request
 * only starts the ad; the grant happens in OnAdCLosed, which tells the flows apart by the ad type.
 * Reward cards go to every registered deck, whereas selecting and unlocking reach the assigned
 * deck alone. OnReset drops the registrations, so decks have to be registered again afterwards.
 */
#include "vehicles/cards/deck_global_manager.h"

#include "vehicles/cards/battle_card_deck.h"
#include "vehicles/cards/card_creator.h"

#include <algorithm>

namespace game {

DeckGlobalManager::DeckGlobalManager(IRewardCardBalanceCounter& rewardCardBalanceCounter,
                                     MediationCallbacks& mediationCallbacks)
    : rewardCardBalanceCounter(rewardCardBalanceCounter), mediationCallbacks(mediationCallbacks) {
    mediationCallbacks.SubscribeOnAdClosed(*this, std::bind_front(&DeckGlobalManager::OnAdCLosed, this));
}

void DeckGlobalManager::RegisterDeck(IDeckModel& deck) {
    // A deck listed twice would be given the reward twice.
    if (std::ranges::find(registerDecks, &deck) == registerDecks.end())
        registerDecks.push_back(&deck);
}

void DeckGlobalManager::AssignDeck(IDeckModel& deck) {
    if (&deck == assignedDeck)
        return;
    // Listeners let go of the old deck before they hear of the new one.
    if (assignedDeck)
        OnDeckUnassigned.Raise(*assignedDeck);
    // Set before the event, because DeckPresenter calls IsDefaultCard while it builds its views in
    // response, and that reads this pointer.
    assignedDeck = &deck;
    OnDeckAssigned.Raise(deck);
}

void DeckGlobalManager::UnAssignDeck(IDeckModel& deck) {
    if (&deck != assignedDeck)
        return;
    OnDeckUnassigned.Raise(deck);
    assignedDeck = nullptr;
}

void DeckGlobalManager::TakeCardsReward() {
    mediationCallbacks.ShowReward(PLACEMENT_TYPE::RandomCards, RewardedAdType::RandomCards);
}

void DeckGlobalManager::UnlockCard(BattleCardPtr card) {
    Log::Info("reward card");
    // Stored before the ad is requested, since the closing callback carries only the ad type and
    // not the card. A later request replaces it.
    lastLockedCard = card;
    if (card->CardType() == BattleCardType::Ultimate)
        mediationCallbacks.ShowReward(PLACEMENT_TYPE::UltimateCard, RewardedAdType::UltimateCard);
    else
        mediationCallbacks.ShowReward(PLACEMENT_TYPE::SupportCard, RewardedAdType::SupportCard);
}

void DeckGlobalManager::SelectCard(BattleCardPtr card) {
    if (assignedDeck)
        assignedDeck->SelectCard(std::move(card));
}

bool DeckGlobalManager::IsDefaultCard(const BattleCardPtr& card) const {
    return assignedDeck && assignedDeck->IsDefaultCard(card);
}

void DeckGlobalManager::SelectUltimateCardTutorial() {
    if (!assignedDeck)
        return;
    // Stops at the first match, so one card at most is selected.
    for (const BattleCardPtr& card : assignedDeck->BattleCards())
        if (card->CardType() == BattleCardType::Ultimate)
            return SelectCard(card);
}

void DeckGlobalManager::OnReset() {
    // Goes through UnAssignDeck so that listeners are told as well.
    if (assignedDeck)
        UnAssignDeck(*assignedDeck);
    registerDecks.clear();
}

void DeckGlobalManager::OnAdCLosed(bool watched, RewardedAdType type) {
    if (!watched)
        return;
    if (type == RewardedAdType::UltimateCard || type == RewardedAdType::SupportCard)
        UnlockLastLockedCard();
    else if (type == RewardedAdType::RandomCards)
        GrantRewardCards();
}

void DeckGlobalManager::UnlockLastLockedCard() {
    if (!lastLockedCard)
        return;
    Log::Info("UNLOCK CARD 1");
    if (assignedDeck)
        assignedDeck->UnlockCard(lastLockedCard);
    lastLockedCard = nullptr;
}

void DeckGlobalManager::GrantRewardCards() {
    // The count moves on after the decks have been served, so cards drawn during these calls still
    // use the odds in force before this reward. One grant counts once, however many decks there
    // are.
    for (IDeckModel* deck : registerDecks)
        deck->TakeCardsReward();
    rewardCardBalanceCounter.UpdateRewardsCount();
}

} // namespace game
