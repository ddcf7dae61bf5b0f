#pragma once

#include "garage/missiles/missile_manager.h"
#include "garage/missiles/new_item_shop_presenter.h"
#include "garage/missiles/purchase_new_item_manager.h"
#include "shell/save/new_shop_save.h"

#include <optional>

namespace game {

class NewShopButtonsView;
struct RewardCoinsCallbacks;

/// The missile-skin shop's entry point: loads its record, and owns its model and presenter.
class NewShopContainer : public engine::Component {
public:
    struct Settings {
        /// Never empty; the first is the skin of a new player.
        std::vector<MissileItemData> missileItemsDatas;
        UiNewItemShopPanel& panel;
        NewItemCategoryButton& missleOpenButton;
        NewShopButtonsView& newShopButtonsView;
        NewItemShopIconTemplate newItemShopIconViewPrefab;
        engine::CanvasGroup& GarageButtonsCg;
    };

    explicit NewShopContainer(Settings settings) : settings(std::move(settings)) {}

    void Init(ICurrencyManager& currencyManager, MediationCallbacks& mediationCallbacks,
              RewardCoinsCallbacks& rewardCoinsCallbacks);

    /// Both are there from `Init` on.
    std::optional<MissileManager> missileManager;
    NewSaveDataManager* newShopDataSaveManager = nullptr;

private:
    Settings settings;
    std::vector<MissileItem> items;
    std::optional<NewShopSave> save;
    std::optional<PurchaseNewItemManager> purchaseManager;
    std::optional<NewItemShopPresenter> presenter;
};

} // namespace game
