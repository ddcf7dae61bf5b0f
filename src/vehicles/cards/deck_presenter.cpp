/*
 * Mirrors the assigned deck as a row of pooled card views. Assigning a deck subscribes to its
 * events, brings the views into line with its cards and then sets the reward button; after that
 * each event updates a single view. Clicks go back to the global deck model, and the view changes
 * only when the deck reports the result. Unassigning ends the subscriptions but keeps the views,
 * so the same deck can pick them up again.
 */
#include "vehicles/cards/deck_presenter.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "vehicles/cards/battle_card_deck.h"
#include "vehicles/cards/deck_global_manager.h"

#include <algorithm>

namespace game {
namespace {

constexpr int defaultCardPlace = 0;
/// For the reward button, and for each new card, which pushes the older ones along.
constexpr int newcomerPlace = 1;

} // namespace

DeckPresenter::DeckPresenter(IGlobalDeckModel& globalDeckModel, const UiCardDeckPanel& cardDeckPanel,
                             IBattleCardViewPool& cardViewPool)
    : globalDeckModel(globalDeckModel), cardDeckPanel(cardDeckPanel), cardViewPool(cardViewPool) {
    cardDeckPanel.RewardCardsContainerButton.onClick.Subscribe(*this, &DeckPresenter::GetRewardCards);
    globalDeckModel.OnDeckAssigned.Subscribe(*this, &DeckPresenter::AssignDeck);
    globalDeckModel.OnDeckUnassigned.Subscribe(*this, &DeckPresenter::UnAssignDeck);
}

// Switches the canvas group only; views and subscriptions carry on while the panel is hidden.
void DeckPresenter::ShowDeck(bool val) {
    CanvasGroupHelper::OpenCG(cardDeckPanel.panelCanvasGroup, val);
}

void DeckPresenter::AssignDeck(IDeckModel& deck) {
    // Set before SetCards, because OnCardAdded asks the current deck which card is selected.
    currentDeck = &deck;
    deck.onDeckAnalyzedChanged.Subscribe(*this, &DeckPresenter::ChangeRewardedButtons);
    deck.onCardAdded.Subscribe(*this, &DeckPresenter::OnCardAdded);
    deck.onCardRemoved.Subscribe(*this, &DeckPresenter::OnCardRemoved);
    deck.onCardSelected.Subscribe(*this, &DeckPresenter::OnSelectCard);
    deck.onCardUnselected.Subscribe(*this, &DeckPresenter::OnUnSelectCard);
    deck.onCardUnlocked.Subscribe(*this, &DeckPresenter::OnCardUnlcoked);
    SetCards();
    // The event reports only later changes, so the present state is fetched here. It comes after
    // SetCards because new cards push the button away from its place.
    ChangeRewardedButtons(deck.AnalyzeResult());
}

void DeckPresenter::UnAssignDeck(IDeckModel& deck) {
    Log::Info("UnAssignDeck");
    lastDeck = &deck;
    deck.onDeckAnalyzedChanged.Unsubscribe(*this);
    for (auto* event : {&deck.onCardAdded, &deck.onCardRemoved, &deck.onCardSelected, &deck.onCardUnselected,
                        &deck.onCardUnlocked})
        event->Unsubscribe(*this);
}

void DeckPresenter::SetCards() {
    // When the same deck returns, its views are kept and only the differences are applied. For
    // another deck everything goes back to the pool first.
    if (lastDeck != currentDeck)
        ClearCardsView();
    UpdateCardsView(currentDeck->BattleCards());
    // The default card's view outlives a match, and the gun may have been upgraded since.
    UpdateCardsDescription();
}

void DeckPresenter::ClearCardsView() {
    Log::Info("Clear Cards view");
    UpdateCardsView({});
}

void DeckPresenter::UpdateCardsView(const BattleCardList& cards) {
    // Walks a copy, since RemovePair erases from cardPairs during the loop.
    for (const BattleCardPairPresenter& pair : std::vector(cardPairs))
        if (std::ranges::find(cards, pair.CardModel) == cards.end())
            RemovePair(pair);
    // Cards that already have a view are skipped, otherwise they would appear twice.
    for (const BattleCardPtr& card : cards)
        if (!ViewOf(card))
            OnCardAdded(card);
}

void DeckPresenter::UpdateCardsDescription() {
    for (const auto& [card, view] : cardPairs)
        view->SetCardDescription(card->CardDescription());
}

void DeckPresenter::ChangeRewardedButtons(DeckAnalyzeResult result) {
    Node& button = cardDeckPanel.RewardCardsContainerButton.GetNode();
    button.SetActive(result.NeedRewardCards);
    if (result.NeedRewardCards)
        button.SetSiblingIndex(newcomerPlace);
}

void DeckPresenter::OnCardAdded(BattleCardPtr card) {
    IBattleCardView& view = cardViewPool.Get(card->CardType());
    view.SetCardName(card->CardName());
    view.SetCardImage(card->CardImage());
    view.SetSelection(card == currentDeck->SelectedCard());
    view.SetUnlocked(card->IsUnlocked);
    view.SetCardDescription(card->CardDescription());
    view.SetRare(card->CardRare());
    if (card->CardType() == BattleCardType::Ammo) {
        view.ViewNode().SetParent(cardDeckPanel.cardContainer);
        // Each newcomer goes in right behind the default card, so adding D, A and B, with D the
        // default, shows D, B, A.
        const int place = globalDeckModel.IsDefaultCard(card) ? defaultCardPlace : newcomerPlace;
        view.ViewNode().SetSiblingIndex(place);
    }
    // The handler holds its own copy of the card, so a click does not depend on where the pair
    // sits in cardPairs.
    view.OnClick.Subscribe(*this, [this, card] { OnCardClicked(card); });
    cardPairs.push_back({card, &view});
}

void DeckPresenter::OnCardRemoved(BattleCardPtr card) {
    if (IBattleCardView* view = ViewOf(card))
        RemovePair({card, view});
}

// The pair must not refer to an element of cardPairs, as the erase at the end shifts those
// elements while still comparing with it. Both callers pass an object of their own.
void DeckPresenter::RemovePair(const BattleCardPairPresenter& pair) {
    // Unsubscribed before the view goes back, or a click on its next card would still act on this
    // one.
    pair.CardView->OnClick.Unsubscribe(*this);
    cardViewPool.Return(*pair.CardView, pair.CardModel->CardType());
    std::erase(cardPairs, pair);
}

void DeckPresenter::OnSelectCard(BattleCardPtr card) {
    if (IBattleCardView* view = ViewOf(card))
        view->SetSelection(true);
}

void DeckPresenter::OnUnSelectCard(BattleCardPtr card) {
    if (IBattleCardView* view = ViewOf(card))
        view->SetSelection(false);
}

void DeckPresenter::OnCardUnlcoked(BattleCardPtr card) {
    // Reads the flag from the card, so the view shows the model's state and not what the event
    // implies.
    if (IBattleCardView* view = ViewOf(card))
        view->SetUnlocked(card->IsUnlocked);
}

void DeckPresenter::OnCardClicked(BattleCardPtr card) {
    Log::Info("OnCardClicked");
    // The lock is checked at the time of the click, so the same handler serves the card before and
    // after it is unlocked.
    if (card->IsUnlocked)
        globalDeckModel.SelectCard(card);
    else
        globalDeckModel.UnlockCard(card);
}

void DeckPresenter::GetRewardCards() {
    globalDeckModel.TakeCardsReward();
}

IBattleCardView* DeckPresenter::ViewOf(const BattleCardPtr& card) const {
    for (const BattleCardPairPresenter& pair : cardPairs)
        if (pair.CardModel == card)
            return pair.CardView;
    return nullptr;
}

} // namespace game
