/*
 * Tracks which extra cards a match has already given and publishes whether the reward is on offer.
 * Analyze asks the extra card manager for a heal, but the flags change only when the manager's
 * events report a card, so cards added by another caller count too.
 */
#include "vehicles/cards/deck_analyzer.h"

#include "vehicles/cards/deck_extra_card_manager.h"
#include "vehicles/vehicle.h"

namespace game {

DeckAnalyzer::DeckAnalyzer(IDeckExtraCardManager& deckExtraCardManager)
    : deckExtraCardManager(deckExtraCardManager) {
    deckExtraCardManager.onRewardCardsAdded.Subscribe(*this, [this](const auto&) { OnRewardCardAdded(); });
    deckExtraCardManager.onHealCardAdded.Subscribe(*this, [this](const auto&) { OnHealCardAdded(); });
}

void DeckAnalyzer::Analyze(const IVehicle& vehicle) {
    // A vehicle at half health qualifies. Once the heal has been announced, further calls skip
    // this until OnReset.
    if (!haveSupportCard && vehicle.CurrentStats().hp / vehicle.MaxStats().hp < healCardThreshold)
        deckExtraCardManager.AddSupportCard();

    Log::Info("Analyze cards 0");
    if (!haveRewardCard) {
        Log::Info("Analyze cards 1");
        result.NeedRewardCards = true;
    }
    onDeckAnalyzedChanged.Raise(result);
}

// Raises no event; listeners hear of the renewed offer at the next Analyze.
void DeckAnalyzer::OnReset() {
    Log::Info("ResetDeck");
    haveSupportCard = false;
    haveRewardCard = false;
}

void DeckAnalyzer::OnHealCardAdded() {
    haveSupportCard = true;
    onDeckAnalyzedChanged.Raise(result);
}

void DeckAnalyzer::OnRewardCardAdded() {
    haveRewardCard = true;
    result.NeedRewardCards = false;
    onDeckAnalyzedChanged.Raise(result);
}

} // namespace game
