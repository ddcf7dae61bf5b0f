/*
 * Runs the garage screen: it opens and closes the lists and passes the shop's events on to the
 * panels, the preview vehicle, the stats and the buy buttons. `OnShopAction` lets the item's own
 * panel react first and then updates what the panels share. A panel's preview comes back through
 * `updateItemInfo` to `OnItemPreview`, which fills the info card and the buttons. `lastPanel` is
 * the open list, or null on the main page, and decides both where a preview goes and what the
 * close button does.
 */
#include "garage/shop/views/ui_shop.h"

#include "contracts/canvas_group_helper.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "garage/shop/views/buy_buttons.h"
#include "garage/shop/views/info_panel.h"
#include "garage/shop/views/preview_skin_container.h"
#include "garage/shop/views/reward_gold_button.h"
#include "garage/shop/views/shop_panel.h"
#include "garage/shop/views/skin_ui_container.h"
#include "vehicles/parts/shop_item.h"

namespace game {

using CanvasGroupHelper::OpenCG;

void UiShop::Init(LeagueCallbacks& leagueCallbacks, ShopCallbacks& shop, SkinCallbacks& skins, Action close,
                  Action updateIndicator) {
    shopCallbacks = &shop;
    skinManager = &skins;
    closeShop = std::move(close);
    updateShopIndicator = std::move(updateIndicator);
    // The callbacks must be stored by now, since both this call and `InitChildControllers` use
    // them.
    Subscribe();
    InitChildControllers(leagueCallbacks);
    OpenCG(widgets.carItemCommon, false);
    OpenCG(widgets.mainGaragePanel, true);
    OpenShop(false);
}

void UiShop::Subscribe() {
    shopCallbacks->onShopLoaded.Subscribe(*this, &UiShop::OnLoadData);
    shopCallbacks->OnShopAction.Subscribe(*this, &UiShop::OnShopAction);
    shopCallbacks->onRankChanged.Subscribe(*this, &UiShop::OnRankChanged);
}

void UiShop::InitChildControllers(LeagueCallbacks& leagueCallbacks) {
    widgets.rewardGoldButton.Init(shopCallbacks->rewardCoinsCallback);
    widgets.closeShopButton.onClick.Subscribe(*this, &UiShop::ClosePanel);
    widgets.buyUpgradeButton.Init(*shopCallbacks);
    widgets.buyButton.Init(*shopCallbacks);
    widgets.buyRewardButton.Init(*shopCallbacks);
    for (const auto& [type, panel] : widgets.shopPanels)
        panel->Init({.leagueCallbacks = leagueCallbacks,
                     .shopCallbacks = *shopCallbacks,
                     .openAction = [this, type = type] { OpenPanel(type, true); },
                     .updateItemInfo = [this](SkinUiContainer& cell) { OnItemPreview(cell); }});
}

void UiShop::OpenShop(bool val) {
    OpenCG(widgets.cg, val);
}

void UiShop::OpenPanel(ItemType itemType, bool val) {
    // Puts the equipped items back on the vehicle, so that a part that was only previewed does not
    // stay on after its list is closed or changed.
    RestorePreview();
    if (lastPanel)
        lastPanel->OpenPanel(false);
    // The common card is for parts; colours have a card of their own in `ShopColorPanel`.
    OpenCG(widgets.carItemCommon, val && itemType != ItemType::Color);
    OpenCG(widgets.mainGaragePanel, !val);
    // Must be set before the panel opens: opening requests a preview, and `OnItemPreview` ignores
    // previews while `lastPanel` is null.
    lastPanel = val ? &PanelOf(itemType) : nullptr;
    if (lastPanel)
        lastPanel->OpenPanel(true);
}

void UiShop::ClosePanel() {
    // The button steps back one level at a time: from a list to the main page, and from there out
    // of the shop.
    if (lastPanel)
        OpenPanel(lastPanel->itemType, false);
    else
        closeShop();
}

void UiShop::UpdateAllInfo() {
    for (const auto& [type, panel] : widgets.shopPanels)
        panel->UpdateAllElements();
    widgets.buyButton.UpdateInfo();
    widgets.buyRewardButton.UpdateInfo();
    widgets.buyUpgradeButton.UpdateInfo();
}

void UiShop::OnLoadData() {
    for (const auto& [type, panel] : widgets.shopPanels)
        panel->OnDataLoaded();
}

void UiShop::OnRankChanged() {
    UpdateAllInfo();
    updateShopIndicator();
}

void UiShop::OnShopAction(ShopActionType type, ShopItem& item) {
    using enum ShopActionType;
    // The panel goes first so that, on a selection, the main-page button already has its new icon
    // when the colouring below reaches it.
    PanelOf(item.itemType).OnShopAction(type, item);
    if (type == Upgrade || type == UpgradeClaim) {
        OnUpgrade(item);
    } else if (type == Select) {
        // Runs for a selection of any type. For the body panel it paints the cells and the button,
        // but for the colour panel only the button, because the swatches keep their own colours.
        PanelOf(ItemType::Body).ColorAllElements(skinManager->getPlayerColor());
        PanelOf(ItemType::Color).ColorAllElements(skinManager->getPlayerColor());
        UpdateTotalStats();
    } else if (type == Preview) {
        widgets.shopPreviewContainer.SetCarPart(item);
    }
    UpdateShopIndicators(item);
}

void UiShop::OnItemPreview(SkinUiContainer& container) {
    // With no list open, a preview leaves the info card and the buy buttons as they are.
    if (!lastPanel)
        return;
    // Colours must leave here, because the code below casts the item to `CarItem` without a check.
    if (container.item.itemType == ItemType::Color) {
        lastPanel->OnItemPreview(container);
        return;
    }
    widgets.infoPanel.OnPreview(static_cast<CarItem&>(container.item));
    widgets.buyButton.UpdateInfo(container);
    widgets.buyRewardButton.UpdateInfo(container);
    widgets.buyUpgradeButton.UpdateInfo(container);
}

void UiShop::OnUpgrade(ShopItem& item) {
    widgets.shopPreviewContainer.OnUpgrade();
    widgets.upgradePs.Play();
    widgets.buyUpgradeButton.UpdateInfo();
    // Refreshes the figures without `OnPreview`, so `onItemPreviewed` is not raised for an
    // upgrade.
    widgets.infoPanel.UpdateInfoPanel(static_cast<CarItem&>(item));
    UpdateTotalStats();
}

void UiShop::RestorePreview() {
    // A panel with nothing selected yet is skipped. Parts already on show cost little, since the
    // container leaves their icons alone; a colour is applied again.
    for (const auto& [type, panel] : widgets.shopPanels)
        if (const ShopItem* item = panel->SelectedItem())
            widgets.shopPreviewContainer.SetCarPart(*item);
}

void UiShop::UpdateTotalStats() {
    widgets.uiStatPanel.OnStatChange(skinManager->getPlayerStats());
}

void UiShop::UpdateShopIndicators(const ShopItem& item) {
    // Colour actions leave the shop indicator alone. The colour panel's own button is still
    // refreshed on a purchase or claim, through `UpdateAllElements`.
    if (item.itemType == ItemType::Color)
        return;
    updateShopIndicator();
    PanelOf(item.itemType).UpdateShopButton();
}

} // namespace game
