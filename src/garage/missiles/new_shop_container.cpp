/*
 * Builds the missile shop in the order its parts depend on each other: the save, the items, the
 * model, the purchases, and last the presenter, which is handed the model and the purchases. Init
 * is meant to run once, since a second call would append the items again.
 */
#include "garage/missiles/new_shop_container.h"

#include "garage/missiles/views/new_shop_buttons_view.h"

#include <algorithm>

namespace game {

void NewShopContainer::Init(ICurrencyManager& currencyManager, MediationCallbacks& mediationCallbacks,
                            RewardCoinsCallbacks& rewardCoinsCallbacks) {
    // The first skin's id goes to the save as its default.
    const NewShopItemsSaveData& saved = save.emplace(settings.missileItemsDatas.front().ID).Loaded();
    // An item starts unlocked if its id is among the saved ones. The list must be full before the
    // manager is made, because the manager keeps pointers into it.
    for (const MissileItemData& data : settings.missileItemsDatas)
        items.emplace_back(data, std::ranges::count(saved.shopIds, data.ID) > 0);
    missileManager.emplace(items, saved.missileEquipedId);
    purchaseManager.emplace(*missileManager, currencyManager, mediationCallbacks);

    save->StartSaving(*missileManager);
    newShopDataSaveManager = &save->Manager();

    settings.newShopButtonsView.Init(rewardCoinsCallbacks);
    const NewItemShopPresenter::Views views{
        .panel = settings.panel,
        .openButton = settings.missleOpenButton,
        .buttons = settings.newShopButtonsView,
        .iconTemplate = settings.newItemShopIconViewPrefab,
        .GarageButtonsCg = settings.GarageButtonsCg,
    };
    presenter.emplace(*missileManager, *purchaseManager, views);
}

} // namespace game
