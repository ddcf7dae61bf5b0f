/*
 * Draws extra cards from the card creator and hands them to listeners through events, keeping none
 * itself.
 */
#include "vehicles/cards/deck_extra_card_manager.h"

#include "vehicles/cards/card_creator.h"

namespace game {

void DeckExtraCardManager::AddRewardCards() {
    onRewardCardsAdded.Raise(cardCreator.CreateRandomCards(cardsPerReward, launcherInventory));
}

void DeckExtraCardManager::AddSupportCard() {
    if (onHealCardAdded.HasSubscribers())
        onHealCardAdded.Raise(cardCreator.CreateSupportCard());
}

void DeckExtraCardManager::AddUltimateCard() {
    if (onUltimateCardAdded.HasSubscribers())
        onUltimateCardAdded.Raise(cardCreator.AddPremiumCard(launcherInventory));
}

// Shares its event with AddUltimateCard, so listeners handle both alike; only the card differs, a
// fixed kind here and a weighted draw there.
void DeckExtraCardManager::AddFreeUltimateCard() {
    if (onUltimateCardAdded.HasSubscribers())
        onUltimateCardAdded.Raise(cardCreator.AddFreePremiumCard(launcherInventory));
}

} // namespace game
