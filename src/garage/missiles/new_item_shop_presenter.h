#pragma once

#include "contracts/progress.h"

#include <map>

namespace engine {
class CanvasGroup;
}

namespace game {

class INewItemPurchaseManager;
class INewItemShopIconView;
class INewShopButtonsView;
class NewItemCategoryButton;
class UiNewItemShopPanel;

using NewItemShopIconTemplate = std::function<INewItemShopIconView&(Node& parent, INewShopItem& item)>;

/// Runs the shop's page. A tap equips an unlocked item at once, and offers a locked one for sale.
class NewItemShopPresenter : public engine::Object {
public:
    struct Views {
        UiNewItemShopPanel& panel;
        NewItemCategoryButton& openButton;
        INewShopButtonsView& buttons;
        NewItemShopIconTemplate iconTemplate;
        /// Hidden while the page is open.
        engine::CanvasGroup& GarageButtonsCg;
    };

    NewItemShopPresenter(INewShopModel& model, INewItemPurchaseManager& purchaseManager, const Views& views);

private:
    void ShowPanel();
    void SetOpen(bool isOpen);
    void Select(INewShopItem& item);
    void BuySelected();
    void OnItemEquipped(INewShopItem& item);
    void OnItemUnlocked(INewShopItem& item);

    INewShopModel& model;
    INewItemPurchaseManager& purchaseManager;
    Views views;
    std::map<const INewShopItem*, INewItemShopIconView*> itemViews;
    INewShopItem* selectedItem = nullptr;
};

} // namespace game
