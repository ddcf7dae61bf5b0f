/*
 * Holds the player's cards and moves the selection between them. Cards come in through AddCard,
 * often from events of the extra card manager, and go out through RemoveCard, which a card's own
 * onCardExecuted also calls. Selection changes run through SetSelectedCard, which revokes the old
 * card before it applies the new one. Applying a card can use it up, so RemoveCard and
 * SetSelectedCard may run again inside that call.
 */
#include "vehicles/cards/battle_card_deck.h"

#include "vehicles/cards/deck_extra_card_manager.h"
#include "vehicles/cards/deck_global_manager.h"
#include "vehicles/vehicle.h"

#include <algorithm>

namespace game {

BattleCardDeck::BattleCardDeck(IDeckAnalyzer& deckAnalyzer, IDeckExtraCardManager& deckExtraCardManager,
                               BattleCardPtr plainCard, Vehicle& playerVehicle,
                               IGlobalDeckModel& globalDeckModel)
    : deckAnalyzer(deckAnalyzer), deckExtraCardManager(deckExtraCardManager), playerVehicle(playerVehicle),
      globalDeckModel(globalDeckModel) {
    playerVehicle.onDamage.Subscribe(*this, &BattleCardDeck::AnalyzeDeck);
    deckAnalyzer.onDeckAnalyzedChanged.Subscribe(
        *this, [this](DeckAnalyzeResult result) { onDeckAnalyzedChanged.Raise(result); });
    deckExtraCardManager.onRewardCardsAdded.Subscribe(*this, &BattleCardDeck::AddCards);
    deckExtraCardManager.onHealCardAdded.Subscribe(*this, &BattleCardDeck::AddCard);
    deckExtraCardManager.onUltimateCardAdded.Subscribe(*this, &BattleCardDeck::AddCard);
    AddDefaultCard(std::move(plainCard));
}

void BattleCardDeck::AddDefaultCard(BattleCardPtr card) {
    // Unlike AddCard, this does not subscribe to onCardExecuted, since the default card has to
    // stay.
    battleCards.push_back(card);
    defaultCard = std::move(card);
    SelectDefaultCard();
}

void BattleCardDeck::AddCard(BattleCardPtr card) {
    if (Contains(card))
        return;
    battleCards.push_back(card);
    card->onCardExecuted.Subscribe(*this, &BattleCardDeck::RemoveCard);
    onCardAdded.Raise(card);
}

void BattleCardDeck::AddCards(const BattleCardList& cards) {
    for (const BattleCardPtr& card : cards)
        AddCard(card);
}

void BattleCardDeck::RemoveCard(BattleCardPtr card) {
    if (IsDefaultCard(card) || !Contains(card))
        return;
    card->onCardExecuted.Unsubscribe(*this);
    std::erase(battleCards, card);
    onCardRemoved.Raise(card);
    // If the removed card was the selected one, it is still in selectedCard here, so this call
    // also unselects and revokes it.
    SelectDefaultCard();
}

void BattleCardDeck::SelectCard(BattleCardPtr card) {
    if (Contains(card))
        SetSelectedCard(card);
}

void BattleCardDeck::UnlockCard(BattleCardPtr card) {
    if (!Contains(card))
        return;
    card->IsUnlocked = true;
    onCardUnlocked.Raise(card);
    SetSelectedCard(card);
}

void BattleCardDeck::TakeCardsReward() {
    deckExtraCardManager.AddRewardCards();
}

void BattleCardDeck::UpdateDeck() {
    globalDeckModel.AssignDeck(*this);
    SelectDefaultCard();
    AnalyzeDeck();
}

void BattleCardDeck::UnassignDeck() {
    globalDeckModel.UnAssignDeck(*this);
}

void BattleCardDeck::OnReset() {
    // The default card was put in first, so it ends the loop and back() never meets an empty list.
    // With default, A and B, first B goes and then A.
    while (!IsDefaultCard(battleCards.back())) {
        battleCards.back()->RevokeCard();
        RemoveCard(battleCards.back());
    }
    Log::Info("Reset Deck");
    deckAnalyzer.OnReset();
}

bool BattleCardDeck::Contains(const BattleCardPtr& card) const {
    return std::ranges::find(battleCards, card) != battleCards.end();
}

void BattleCardDeck::SetSelectedCard(BattleCardPtr card) {
    if (card == selectedCard)
        return;
    if (const BattleCardPtr previous = selectedCard) {
        onCardUnselected.Raise(previous);
        previous->RevokeCard();
    }
    // Stored first: a card that is used up by being applied must be found selected when it is removed.
    selectedCard = card;
    card->ApplyCard();
    // For a support card, ApplyCard has already removed it and selected the default card, so
    // listeners hear of the default card first and of the support card second.
    onCardSelected.Raise(card);
}

void BattleCardDeck::AnalyzeDeck() {
    deckAnalyzer.Analyze(playerVehicle);
}

} // namespace game
