#pragma once

#include "vehicles/cards/battle_card.h"
#include "vehicles/cards/deck_analyzer.h"

namespace game {

class IGlobalDeckModel;

/// A deck as its views and the global deck model see it. Cards that are not in it are ignored.
class IDeckModel {
public:
    virtual ~IDeckModel() = default;

    /// In the order in which they came, so the default card is the first.
    virtual const BattleCardList& BattleCards() const = 0;
    virtual BattleCardPtr SelectedCard() const = 0;
    /// Whether it is locked or not.
    virtual void SelectCard(BattleCardPtr card) = 0;
    /// Selects it too.
    virtual void UnlockCard(BattleCardPtr card) = 0;
    virtual bool IsDefaultCard(const BattleCardPtr& card) const = 0;
    virtual void TakeCardsReward() = 0;
    virtual DeckAnalyzeResult AnalyzeResult() const = 0;

    Event<BattleCardPtr> onCardAdded;
    Event<BattleCardPtr> onCardRemoved;
    /// A support card has already left the deck when this tells of it.
    Event<BattleCardPtr> onCardSelected;
    Event<BattleCardPtr> onCardUnselected;
    Event<BattleCardPtr> onCardUnlocked;
    Event<DeckAnalyzeResult> onDeckAnalyzedChanged;
};

/// A deck as its owner drives it.
class IDeckController : public IResetable {
public:
    /// Puts the deck into play for a match.
    virtual void UpdateDeck() = 0;
    virtual void RemoveCard(BattleCardPtr card) = 0;
    virtual void AddCard(BattleCardPtr card) = 0;
    virtual void SelectDefaultCard() = 0;
    virtual void AddCards(const BattleCardList& cards) = 0;
    virtual void UnassignDeck() = 0;
};

/// The player's cards, of which exactly one is selected. The default card never leaves, and is selected again
/// whenever another one has been used up.
class BattleCardDeck : public engine::Object, public IDeckModel, public IDeckController {
public:
    BattleCardDeck(IDeckAnalyzer& deckAnalyzer, IDeckExtraCardManager& deckExtraCardManager,
                   BattleCardPtr plainCard, Vehicle& playerVehicle, IGlobalDeckModel& globalDeckModel);

    const BattleCardList& BattleCards() const override { return battleCards; }
    BattleCardPtr SelectedCard() const override { return selectedCard; }
    void SelectCard(BattleCardPtr card) override;
    void UnlockCard(BattleCardPtr card) override;
    bool IsDefaultCard(const BattleCardPtr& card) const override { return card == defaultCard; }
    void TakeCardsReward() override;
    DeckAnalyzeResult AnalyzeResult() const override { return deckAnalyzer.result; }

    void UpdateDeck() override;
    void RemoveCard(BattleCardPtr card) override;
    void AddCard(BattleCardPtr card) override;
    void SelectDefaultCard() override { SetSelectedCard(defaultCard); }
    void AddCards(const BattleCardList& cards) override;
    void UnassignDeck() override;
    void OnReset() override;

private:
    void AddDefaultCard(BattleCardPtr card);
    bool Contains(const BattleCardPtr& card) const;
    void SetSelectedCard(BattleCardPtr card);
    void AnalyzeDeck();

    IDeckAnalyzer& deckAnalyzer;
    IDeckExtraCardManager& deckExtraCardManager;
    Vehicle& playerVehicle;
    IGlobalDeckModel& globalDeckModel;
    BattleCardPtr defaultCard;
    BattleCardList battleCards;
    BattleCardPtr selectedCard;
};

} // namespace game
