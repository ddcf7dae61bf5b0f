/*
 * Keeps the shop's buy, claim and upgrade buttons in step with one cell and turns presses into
 * shop actions. UpdateInfo stores the cell and calls the button's own Refresh, which decides what
 * is visible; a press goes through Send to the hub's shopAction with the cell's item. The hub must
 * be set before the first refresh, and the cell must outlive its use here, since just a pointer is
 * kept.
 */
#include "garage/shop/views/buy_buttons.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "garage/shop/views/skin_ui_container.h"
#include "vehicles/parts/shop_item.h"

namespace game {
namespace {

using CanvasGroupHelper::OpenCG;

/// A press that the gold does not cover is ignored, so the price has to say why.
void ShowPrice(engine::Text& text, int price, bool isAffordable) {
    text.SetText(std::to_string(price));
    text.color = isAffordable ? engine::theme::white : engine::theme::Lighter(engine::theme::red, 0.3f);
}

} // namespace

void CellActionButton::UpdateInfo(SkinUiContainer& cell) {
    container = &cell;
    Refresh(cell);
}

void CellActionButton::UpdateInfo() {
    if (container)
        Refresh(*container);
}

void CellActionButton::Send(ShopActionType type) const {
    // A press before a cell has been assigned is dropped.
    if (container)
        shopCallbacks->shopAction(type, container->item);
}

BuySkinButton::BuySkinButton(engine::Button& buyButton, engine::Text& priceText)
    : buyButton(buyButton), priceText(priceText) {
    buyButton.onClick.Subscribe(*this, &BuySkinButton::TryToBuy);
}

void BuySkinButton::Refresh(const SkinUiContainer& cell) {
    const ShopItem& item = cell.item;
    // Being short of gold does not hide the button; it shows in the colour of the price.
    buyButton.GetNode().SetActive(item.isAvailible && !item.isUnlocked);
    ShowPrice(priceText, item.price, shopCallbacks->enoughtMoney(item.itemType, item.id));
}

void BuySkinButton::TryToBuy() {
    // The same button asks for an ad when the item is marked for it. Without a cell this falls to
    // Buy, which Send then ignores.
    Send(container && container->item.buyForReward ? ShopActionType::Claim : ShopActionType::Buy);
}

BuySkinRewardButton::BuySkinRewardButton(engine::Button& buyButton, engine::Text& buyText)
    : buyButton(buyButton), BuyText(buyText) {
    buyButton.onClick.Subscribe(*this, [this] { Send(ShopActionType::Claim); });
}

void BuySkinRewardButton::Refresh(const SkinUiContainer& cell) {
    const ShopItem& item = cell.item;
    // The cell must allow claims as well as the shop's rules, so one item can have this button in
    // one cell and not in another.
    buyButton.GetNode().SetActive(!item.isUnlocked && cell.buyForReward &&
                                  shopCallbacks->canBuyForReward(item));
    // Items that take several views show their progress, such as "FREE 1/3" after the first of
    // three.
    BuyText.SetText(item.TotalRVCounts > 1 ? fmt::format("FREE {}/{}", item.RVCounts, item.TotalRVCounts)
                                           : "FREE ");
}

BuyUpgradeButton::BuyUpgradeButton(const Widgets& widgets) : widgets(widgets) {
    Log::Info("ADD LISTINERS ");
    widgets.upgradeForCoins.onClick.Subscribe(*this, [this] { Send(ShopActionType::Upgrade); });
    widgets.upgradedForReward.onClick.Subscribe(*this, [this] { Send(ShopActionType::UpgradeClaim); });
}

void BuyUpgradeButton::Refresh(const SkinUiContainer& cell) {
    using enum UpgradeState;
    // The cast is unchecked, so this button belongs on cells that hold a CarItem, not a colour.
    const auto& item = static_cast<const CarItem&>(cell.item);
    OpenCG(widgets.mainCG, item.isUnlocked);
    // An upgrade applies to owned parts, so for others the main group is closed and the rest is
    // left as it was.
    if (!item.isUnlocked)
        return;

    const UpgradeState state = shopCallbacks->upgradeCallbacks.canUpgrade(item);
    ShowPrice(widgets.priceText, item.itemUpgradeData.upgradePrice, state == CanUpgradeCoins);
    // The four states open exactly one of the three groups. Too little gold without an ad to offer
    // still opens the coins group, with the price in red.
    OpenCG(widgets.buyCoinsCanvasGroup, state == CanUpgradeCoins || state == NotEnoughtMoney);
    OpenCG(widgets.buyReward, state == CanUpgradeReward);
    OpenCG(widgets.MaxLevel, state == MaxLevel);
}

} // namespace game
