/*
 * Fills a garage list with one cell per item and keeps the cells, the selector and the main-page
 * button in step with the shop. Requests leave through `shopAction`, and `OnShopAction` picks the
 * handler for each type of action. A selection ends by requesting a preview of the same item; a
 * preview moves the selector and hands the cell to `updateItemInfo`. The derived panels extend
 * these steps through virtual methods. `Init` has to come first, since it stores the callbacks and
 * builds the cells that the handlers look up.
 */
#include "garage/shop/views/shop_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "garage/shop/views/buy_buttons.h"
#include "garage/shop/views/shop_item_icon.h"
#include "garage/shop/views/skin_ui_container.h"
#include "shell/localization/tr.h"
#include "vehicles/parts/shop_item.h"

namespace game {

void ShopPanelButton::Init(Action openAction) {
    widgets.openPanelButton.onClick.Subscribe(*this, std::move(openAction));
}

void ShopPanelButton::OnSelect(const ShopItem& equipped) {
    if (shopItemicon)
        shopItemicon->GetNode().Destroy();
    item = &equipped;
    UpdateLvltext();
    shopItemicon = &item->icon(widgets.iconHolder);
}

void ShopPanelButton::UpdateLvltext() {
    // The cast gives null both for a colour, which has no level, and before the first `OnSelect`,
    // when `item` is null. The label is hidden in either case.
    const auto* part = dynamic_cast<const CarItem*>(item);
    widgets.lvlText.GetNode().SetActive(part != nullptr);
    if (part)
        widgets.lvlText.SetText(fmt::format("LVL {}", part->itemUpgradeData.level));
}

void ShopPanelButton::SetColor(const ColorSet& color) {
    if (shopItemicon)
        shopItemicon->SetColor(color);
}

void ShopPanel::Init(const Collaborators& collaborators) {
    shopCallbacks = &collaborators.shopCallbacks;
    updateItemInfo = collaborators.updateItemInfo;
    for (ShopItem* item : shopCallbacks->getItems().ItemsOf(itemType)) {
        SkinUiContainer& cell = widgets.containerPrefab(widgets.scroll.Content().GetNode(), *item);
        cell.Init(collaborators.leagueCallbacks, *shopCallbacks);
        // Cells are added in the order of `ItemsOf`, which `CellOf` relies on when it uses an
        // item's index to find its cell.
        skinUiContainers.push_back(&cell);
    }
    OpenPanel(false);
}

void ShopPanel::OnDataLoaded() {
    UpdateAllElements();
    shopCallbacks->shopAction(ShopActionType::Select, shopCallbacks->getSelectedSkin(itemType));
}

void ShopPanel::OpenPanel(bool val) {
    CanvasGroupHelper::OpenCG(widgets.cg, val);
    if (!val || !selectedContainer)
        return;
    // Opening starts from the equipped item, whatever was previewed last: the list scrolls to its
    // cell and requests its preview. Closing, or opening with nothing selected yet, stops before
    // this point.
    widgets.scroll.ScrollTo(engine::RectOf(*selectedContainer));
    shopCallbacks->shopAction(ShopActionType::Preview, selectedContainer->item);
}

void ShopPanel::OnShopAction(ShopActionType type, ShopItem& item) {
    using enum ShopActionType;
    switch (type) {
    case Select: OnSelection(item); break;
    case Buy:
    // Both can change what a cell shows and whether the main-page button marks something as
    // available, so the whole list is refreshed.
    case Claim: UpdateAllElements(); break;
    case Preview: OnPreview(item); break;
    case Upgrade:
    case UpgradeClaim: OnUpgrade(); break;
    case ChangeRVCount: OnChangeRVCount(); break;
    case Availible: break;
    }
}

void ShopPanel::ColorAllElements(const ColorSet& color) {
    for (SkinUiContainer* cell : skinUiContainers)
        cell->itemIcon.SetColor(color);
}

void ShopPanel::UpdateAllElements() {
    for (SkinUiContainer* cell : skinUiContainers)
        cell->UpdateInfo();
    UpdateShopButton();
}

void ShopPanel::TryToBuy() {
    if (previewContainer)
        shopCallbacks->shopAction(ShopActionType::Buy, previewContainer->item);
}

const ShopItem* ShopPanel::SelectedItem() const {
    return selectedContainer ? &selectedContainer->item : nullptr;
}

SkinUiContainer& ShopPanel::CellOf(const ShopItem& item) const {
    // `at` throws if the index lies beyond the cells built in `Init`.
    return *skinUiContainers.at(shopCallbacks->getItems().GetIndexOfItem(item));
}

void ShopPanel::OnSelection(ShopItem& item) {
    // The old cell is refreshed before the pointer moves on, so that it can drop its mark.
    // `UpdateInfo` reads `isSelected`, so the flags of both items must have changed before this
    // runs. On the first selection there is no old cell.
    if (selectedContainer)
        selectedContainer->UpdateInfo();
    selectedContainer = &CellOf(item);
    selectedContainer->UpdateInfo();
    shopCallbacks->shopAction(ShopActionType::Preview, item);
}

void ShopPanel::OnPreview(const ShopItem& item) {
    if (previewContainer)
        previewContainer->UpdateInfo();
    // Set before `updateItemInfo` runs, so that `TryToBuy` already refers to the new cell by the
    // time the rest of the screen hears of it.
    previewContainer = &CellOf(item);
    widgets.selectorImage.SetParent(previewContainer->GetNode());
    widgets.selectorImage.SetSiblingIndex(0);
    if (widgets.helpPreviewText)
        widgets.helpPreviewText->SetActive(item.isUnlocked);
    updateItemInfo(*previewContainer);
}

void ShopPanel::OnUpgrade() {
    if (previewContainer)
        previewContainer->UpdateInfo();
}

void ShopCarPartPanel::Init(const Collaborators& collaborators) {
    shopPanelButton.Init(collaborators.openAction);
    ShopPanel::Init(collaborators);
}

void ShopCarPartPanel::ColorAllElements(const ColorSet& color) {
    ShopPanel::ColorAllElements(color);
    shopPanelButton.SetColor(color);
}

void ShopCarPartPanel::UpdateShopButton() {
    shopPanelButton.UpdateInfo(shopCallbacks->availibleSkinsType(itemType));
}

void ShopCarPartPanel::OnSelection(ShopItem& item) {
    // Replaces the button's icon before the base class requests the preview. The new icon gets the
    // player's paint later, when `UiShop` calls `ColorAllElements` after a selection.
    shopPanelButton.OnSelect(item);
    ShopPanel::OnSelection(item);
}

void ShopCarPartPanel::OnUpgrade() {
    ShopPanel::OnUpgrade();
    // The label reads the level of the equipped item, so upgrading a part that is only previewed
    // leaves its text the same.
    shopPanelButton.UpdateLvltext();
}

void ShopColorPanel::Init(const Collaborators& collaborators) {
    ShopCarPartPanel::Init(collaborators);
    colorWidgets.buySkinRewardButton.Init(collaborators.shopCallbacks);
}

void ShopColorPanel::OnItemPreview(SkinUiContainer& container) {
    Log::Info("OnPREVIEW");
    // The cast is unchecked and holds because this panel is built with `ItemType::Color`, so its
    // cells come from the list of colours.
    const auto& item = static_cast<const ColorItem&>(container.item);
    colorWidgets.nameBg.color = item.colorSet.extraColor;
    colorWidgets.imageBg2.color = item.colorSet.mainColor;
    Localize(colorWidgets.colorName, item.partName);
    colorWidgets.buySkinRewardButton.UpdateInfo(container);
}

void ShopColorPanel::OnChangeRVCount() {
    colorWidgets.buySkinRewardButton.UpdateInfo();
}

} // namespace game
