#pragma once

#include "contracts/common.h"

namespace game {

class IDeckExtraCardManager;
class IVehicle;

struct DeckAnalyzeResult {
    /// Whether the reward cards are on offer.
    bool NeedRewardCards = false;
};

/// Decides, from the state of the vehicle, which extra cards are due.
class IDeckAnalyzer : public IResetable {
public:
    virtual void Analyze(const IVehicle& vehicle) = 0;

    DeckAnalyzeResult result;
    Event<DeckAnalyzeResult> onDeckAnalyzedChanged;
};

/// Once a match each: keeps the reward on offer until it is taken, and grants a heal to a battered vehicle.
class DeckAnalyzer : public engine::Object, public IDeckAnalyzer {
public:
    explicit DeckAnalyzer(IDeckExtraCardManager& deckExtraCardManager);

    void Analyze(const IVehicle& vehicle) override;
    void OnReset() override;

private:
    /// The share of its health below which a vehicle is granted the heal.
    static constexpr float healCardThreshold = 0.6f;

    void OnHealCardAdded();
    void OnRewardCardAdded();

    IDeckExtraCardManager& deckExtraCardManager;
    bool haveSupportCard = false;
    bool haveRewardCard = false;
};

} // namespace game
