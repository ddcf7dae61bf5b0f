#pragma once

#include "vehicles/cards/battle_card_view.h"
#include "vehicles/cards/deck_analyzer.h"

namespace game {

class IDeckModel;
class IGlobalDeckModel;

/// The card row of the match screen.
struct UiCardDeckPanel {
    /// Holds the ammo cards in the order in which they are shown.
    Node& cardContainer;
    engine::Button& RewardCardsContainerButton;
    engine::CanvasGroup& panelCanvasGroup;
};

struct BattleCardPairPresenter {
    BattleCardPtr CardModel;
    IBattleCardView* CardView = nullptr;

    bool operator==(const BattleCardPairPresenter&) const = default;
};

/// Keeps a view for each card of the assigned deck, routes their clicks, and shows the reward button while
/// the offer is due.
class DeckPresenter : public engine::Object {
public:
    DeckPresenter(IGlobalDeckModel& globalDeckModel, const UiCardDeckPanel& cardDeckPanel,
                  IBattleCardViewPool& cardViewPool);

    void ShowDeck(bool val);

private:
    void AssignDeck(IDeckModel& deck);
    void UnAssignDeck(IDeckModel& deck);
    void SetCards();
    void ClearCardsView();
    void UpdateCardsView(const BattleCardList& cards);
    void UpdateCardsDescription();
    void RemovePair(const BattleCardPairPresenter& pair);
    void ChangeRewardedButtons(DeckAnalyzeResult result);

    void OnCardAdded(BattleCardPtr card);
    void OnCardRemoved(BattleCardPtr card);
    void OnSelectCard(BattleCardPtr card);
    void OnUnSelectCard(BattleCardPtr card);
    void OnCardUnlcoked(BattleCardPtr card);
    void OnCardClicked(BattleCardPtr card);
    void GetRewardCards();

    /// Null for a card that has none.
    IBattleCardView* ViewOf(const BattleCardPtr& card) const;

    IGlobalDeckModel& globalDeckModel;
    UiCardDeckPanel cardDeckPanel;
    IBattleCardViewPool& cardViewPool;
    /// The deck last unassigned, whose views are still there, and the deck last assigned.
    IDeckModel* lastDeck = nullptr;
    IDeckModel* currentDeck = nullptr;
    std::vector<BattleCardPairPresenter> cardPairs;
};

} // namespace game
