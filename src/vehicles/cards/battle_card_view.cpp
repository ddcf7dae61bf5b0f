/*
 * Shows single cards through UI widgets and lends their views out from a pool. After Init, a press
 * on a view's button raises its OnClick. Get switches a view on and Return switches it off, but
 * neither clears it, so a borrower has to set the name, image and states anew. Support and
 * ultimate cards have one fixed view each, and only ammo views pass through the pool.
 */
#include "vehicles/cards/battle_card_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/tr.h"

#include <cctype>

namespace game {
namespace {

constexpr int initialPoolSize = 4;

/// "BOUNCE" gives "card_bounce".
std::string NodeNameOf(const std::string& cardName) {
    std::string name = "card_";
    // The letters are read as unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold. "BIG ROCKET" gives "card_big_rocket".
    for (const unsigned char letter : cardName)
        name += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '_';
    return name;
}

} // namespace

void UiBattleCardView::Init() {
    widgets.cardButton.onClick.Subscribe(*this, &UiBattleCardView::CardButtonClicked);
}

void UiBattleCardView::CardButtonClicked() {
    Log::Info("CardButtonClicked 0");
    OnClick.Raise();
}

void UiBattleCardView::SetCardName(const std::string& name) {
    Localize(widgets.cardName, name);
    if (widgets.namesNodeAfterCard)
        GetNode().name = NodeNameOf(name);
}

void UiBattleCardView::SetCardImage(Picture sprite) {
    widgets.cardImage.picture = sprite;
}

void UiBattleCardView::SetSelection(bool isSelected) {
    widgets.selectionCanvasGroup.alpha = isSelected ? 1 : 0;
}

void UiBattleCardView::SetUnlocked(bool isUnlocked) {
    widgets.LockedCanvasGroup.alpha = isUnlocked ? 0 : 1;
}

void UiBattleCardView::SetCardDescription(const std::string& description) {
    widgets.CardDescription.SetText(description);
}

void UiBattleCardView::SetRare(BattleCardRare rareType) {
    // The enum value is the index, from 0 for Common to 2 for Rare, so a new rarity needs a longer
    // array.
    if (widgets.backgroundImage)
        widgets.backgroundImage->color = widgets.backgrounds[static_cast<size_t>(rareType)];
}

BattleCardViewPool::BattleCardViewPool(Views givenViews) : views(std::move(givenViews)) {
    views.supportCard.Init();
    views.ultimateCard.GetNode().SetActive(false);
    views.supportCard.GetNode().SetActive(false);
    CreatePool(initialPoolSize);
}

void BattleCardViewPool::CreatePool(int count) {
    for (int i = 0; i < count; ++i) {
        UiBattleCardView& view = views.ammoTemplate(views.parent);
        view.Init();
        // Return switches the new view off and files it as idle, just as it does with a used one.
        Return(view, BattleCardType::Ammo);
    }
}

IBattleCardView& BattleCardViewPool::Get(BattleCardType cardType) {
    IBattleCardView& view = Take(cardType);
    view.ViewNode().SetActive(true);
    return view;
}

IBattleCardView& BattleCardViewPool::Take(BattleCardType cardType) {
    if (cardType == BattleCardType::Support)
        return views.supportCard;
    if (cardType == BattleCardType::Ultimate)
        return views.ultimateCard;
    // The pool grows on demand: with four views made at the start, a fifth one borrowed at the
    // same time is created here.
    if (pool.empty())
        CreatePool(1);
    IBattleCardView& view = *pool.back();
    pool.pop_back();
    return view;
}

void BattleCardViewPool::Return(IBattleCardView& item, BattleCardType cardType) {
    item.ViewNode().SetActive(false);
    if (cardType != BattleCardType::Ammo)
        return;
    // A borrower may have moved the node elsewhere, so it is put back under the pool's parent.
    item.ViewNode().SetParent(views.parent);
    pool.push_back(&item);
}

} // namespace game
