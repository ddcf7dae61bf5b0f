/*
 * Connects the shop's model, its purchases and its widgets. A tap on a cell leads to Select, which
 * equips an unlocked item through the model or puts a locked one on the buy button. What the model
 * then reports comes back through OnItemEquipped and OnItemUnlocked, and these redraw the cells.
 * The map from items to cells must therefore be complete before the first of these handlers runs.
 */
#include "garage/missiles/new_item_shop_presenter.h"

#include "garage/missiles/purchase_new_item_manager.h"
#include "garage/missiles/views/new_item_shop_icon_view.h"
#include "garage/missiles/views/new_shop_buttons_view.h"
#include "garage/missiles/views/ui_new_item_shop_panel.h"

namespace game {

NewItemShopPresenter::NewItemShopPresenter(INewShopModel& model, INewItemPurchaseManager& purchaseManager,
                                           const Views& views)
    : model(model), purchaseManager(purchaseManager), views(views) {
    for (INewShopItem* item : model.items()) {
        INewItemShopIconView& view = views.iconTemplate(views.panel.ItemContainer(), *item);
        // Despite the name this unlocks nothing: it draws the lock from the item's present state.
        view.SetUnlocked();
        view.SetSelected(false);
        view.OnSelectButtonClicked.Subscribe(*this, &NewItemShopPresenter::Select);
        itemViews[item] = &view;
    }
    // Called by hand, because the model raises its event on a change and not for the item equipped
    // at the start.
    OnItemEquipped(model.equippedItem());

    views.openButton.openPanelButton.onClick.Subscribe(*this, &NewItemShopPresenter::ShowPanel);
    views.buttons.OnBackButtonClicked.Subscribe(*this, [this] { SetOpen(false); });
    views.buttons.BuyButton().OnBuyButtonClicked.Subscribe(*this, &NewItemShopPresenter::BuySelected);
    model.OnItemEquipped.Subscribe(*this, &NewItemShopPresenter::OnItemEquipped);
    model.OnItemUnlocked.Subscribe(*this, &NewItemShopPresenter::OnItemUnlocked);
    SetOpen(false);
}

void NewItemShopPresenter::ShowPanel() {
    SetOpen(true);
    // Selecting the equipped item gives the page a preview, a name and a marked cell from the
    // moment it opens.
    Select(model.equippedItem());
}

void NewItemShopPresenter::SetOpen(bool isOpen) {
    CanvasGroupHelper::OpenCG(views.GarageButtonsCg, !isOpen);
    views.panel.Show(isOpen);
    views.buttons.Show(isOpen);
}

void NewItemShopPresenter::Select(INewShopItem& item) {
    // The old cell is cleared before the new one is marked, so tapping the same cell twice leaves
    // it marked.
    if (selectedItem)
        itemViews.at(selectedItem)->SetSelected(false);
    selectedItem = &item;
    itemViews.at(&item)->SetSelected(true);
    views.panel.Preview(item.Icon());
    views.buttons.SetItemName(item.Name());
    views.buttons.ShowBuyButton(!item.IsUnlkocked);
    if (item.IsUnlkocked)
        model.SelectItem(item);
    else
        views.buttons.BuyButton().Offer(item);
}

void NewItemShopPresenter::BuySelected() {
    if (!selectedItem)
        return;
    purchaseManager.PurchaseItem(*selectedItem);
    // A purchase returns no result, so the flag tells: with a price of 500 and 300 gold the item
    // is still locked, and the price flashes. A reward item may still be locked because its ad is
    // pending, which is no shortfall.
    if (!selectedItem->IsUnlkocked && !selectedItem->IsReward())
        views.buttons.BuyButton().ShowShortfall();
}

void NewItemShopPresenter::OnItemEquipped(INewShopItem& item) {
    // Goes over the whole list, so the cell that was equipped before loses its mark without being
    // remembered.
    for (const INewShopItem* other : model.items())
        itemViews.at(other)->SetEquipped(other == &item);
    views.openButton.SetEquipedItem(item.Icon());
}

void NewItemShopPresenter::OnItemUnlocked(INewShopItem& item) {
    itemViews.at(&item)->SetUnlocked();
    views.buttons.ShowBuyButton(false);
    views.panel.Celebrate();
}

} // namespace game
