/*
 * Connects the lobby's widgets to the collaborators and switches them as the game enters and
 * leaves the menu. Init subscribes to the buttons and to the league and shop events, and then sets
 * the starting state; OnDataLoaded refreshes the shop indicator. Start clicks end in the stored
 * StartMatchAction, and shop clicks hide the menu groups and open the shop. Init must run before
 * the other methods, because it sets that action and the pointer to the shop callbacks.
 */
#include "app/screens/ui_main_menu.h"

#include "app/screens/ui_name_panel.h"
#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "garage/leagues/league_callbacks.h"
#include "garage/leagues/menu_league_ui.h"
#include "garage/shop/shop_callbacks.h"
#include "garage/shop/views/preview_skin_container.h"
#include "garage/shop/views/ui_shop.h"
#include "services/rate/rate_ui_panel.h"
#include "shell/save/save_data_callbacks.h"

namespace game {

MainMenuUiCallbacks UiMainMenu::Init(const Collaborators& with) {
    widgets.ratePanel.Init(with.rateCallbacks, with.popUpCallbacks);
    // The event's first flag is dropped; the second alone decides which start buttons are shown.
    with.leagueCallbacks.UnlockTeamMode.Subscribe(*this, [this](bool, bool val) { OnUnlockTeamMode(val); });
    widgets.menuLeagueUi.Init(with.analytic, with.skinCallbacks, with.leagueCallbacks, with.popUpCallbacks,
                              with.getScreen);
    widgets.namePanel.Init(with.nameManager);
    InitGarage(with);

    StartMatchAction = with.StartMatchAction;
    for (engine::Button* solo : {&widgets.StartSoloButton, &widgets.StartSoloButtonMain})
        solo->onClick.Subscribe(*this, [this] { StartMatch(GameMode::SOLO); });
    widgets.StartTeamButton.onClick.Subscribe(*this, [this] { StartMatch(GameMode::TEAM); });

    // The lobby begins with the single button; the split pair appears when the event reports true.
    OnUnlockTeamMode(false);
    // Has to follow the league panel's Init above, because it calls into that panel.
    Show(true);
    return {.openRatePanel = [this] { OpenRatePanel(); }};
}

void UiMainMenu::InitGarage(const Collaborators& with) {
    // The address is kept after Init returns, so the shop callbacks must outlive their use here.
    shopCallbacks = &with.skinCallbacks.shopCallbacks;
    for (engine::Button* button : {&widgets.ShopButton, &widgets.shopButton2})
        button->onClick.Subscribe(*this, [this] { OpenShop(true); });
    widgets.uiShop.Init(
        with.leagueCallbacks, *shopCallbacks, with.skinCallbacks, [this] { OpenShop(false); },
        [this] { UpdateShopIdicator(); });
    // The garage selects every equipped item once at the load, which dresses this vehicle too.
    shopCallbacks->OnShopAction.Subscribe(*this, [this](ShopActionType type, ShopItem& item) {
        if (type == ShopActionType::Select)
            widgets.car.SetCarPart(item);
    });
}

void UiMainMenu::OnDataLoaded(const SaveDataCallbacks& save) {
    UpdateShopIdicator();
    Log::Info("{}", save.gamePlaySaveCallbacks.SessionCount());
}

void UiMainMenu::Show(bool val) {
    GetNode().SetActive(val);
    widgets.menuVisual.SetActive(val);
    if (val) {
        widgets.menuLeagueUi.OnGameFinish();
        widgets.menuLeagueUi.CheckMenuTransition();
    } else {
        widgets.menuLeagueUi.OnGameStart();
    }
}

void UiMainMenu::OpenShop(bool val) {
    // The flag speaks for the shop: true gives both menu groups alpha 0, false gives them 1.
    widgets.cg.alpha = widgets.lightCg.alpha = val ? 0 : 1;
    widgets.uiShop.OpenShop(val);
}

void UiMainMenu::OnCoinsChange() {
    widgets.uiShop.UpdateAllInfo();
    UpdateShopIdicator();
}

void UiMainMenu::OpenRatePanel() {
    widgets.ratePanel.OpenPanel();
}

void UiMainMenu::OnUnlockTeamMode(bool val) {
    // The two flags are opposites, so one container opens as the other closes.
    CanvasGroupHelper::OpenCG(widgets.mainButtonContainer, !val);
    CanvasGroupHelper::OpenCG(widgets.splitButtonContainer, val);
}

void UiMainMenu::UpdateShopIdicator() {
    widgets.shopIndicator.SetActive(shopCallbacks->availibleSkins());
}

} // namespace game
