#pragma once

#include "vehicles/cards/deck_analyzer.h"
#include "vehicles/cards/deck_extra_card_manager.h"

namespace game {

/// Grants one free ultimate card, once for good, and never offers the reward.
class TutorialDeckAnalyzer : public IDeckAnalyzer {
public:
    explicit TutorialDeckAnalyzer(IDeckExtraCardManager& deckExtraCardManager)
        : deckExtraCardManager(deckExtraCardManager) {}

    void Analyze(const IVehicle&) override {
        if (!std::exchange(haveUltimateCard, true))
            deckExtraCardManager.AddFreeUltimateCard();
    }

    void OnReset() override {}

private:
    IDeckExtraCardManager& deckExtraCardManager;
    bool haveUltimateCard = false;
};

} // namespace game
