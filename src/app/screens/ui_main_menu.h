#pragma once

#include "contracts/game_mode.h"
#include "contracts/screens.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

class IAnalytic;
class INameManager;
class MenuLeagueUI;
class PreviewSkinContainer;
class RateUiPanel;
class UiNamePanel;
class UiShop;
struct LeagueCallbacks;
struct PopUpCallbacks;
struct RateCallbacks;
struct SaveDataCallbacks;
struct ShopCallbacks;
struct SkinCallbacks;

/// The lobby: the start buttons, the way into the garage, and the player's name, vehicle and league.
class UiMainMenu : public engine::Component {
public:
    struct Widgets {
        /// The solo button alone, until team mode opens.
        engine::CanvasGroup& mainButtonContainer;
        engine::Button& StartSoloButtonMain;
        /// From then on, solo and team.
        engine::CanvasGroup& splitButtonContainer;
        engine::Button& StartSoloButton;
        engine::Button& StartTeamButton;
        engine::Button& ShopButton;
        engine::Button& shopButton2;
        Node& shopIndicator;
        UiNamePanel& namePanel;
        PreviewSkinContainer& car;
        MenuLeagueUI& menuLeagueUi;
        UiShop& uiShop;
        RateUiPanel& ratePanel;
        /// The lobby's camera and background, in the world.
        Node& menuVisual;
        engine::CanvasGroup& cg;
        engine::CanvasGroup& lightCg;
    };

    struct Collaborators {
        IAnalytic& analytic;
        LeagueCallbacks& leagueCallbacks;
        RateCallbacks& rateCallbacks;
        PopUpCallbacks& popUpCallbacks;
        std::function<void(GameMode)> StartMatchAction;
        SkinCallbacks& skinCallbacks;
        GameScreenQuery getScreen;
        INameManager& nameManager;
    };

    explicit UiMainMenu(Widgets widgets) : widgets(widgets) {}

    MainMenuUiCallbacks Init(const Collaborators& with);
    void OnDataLoaded(const SaveDataCallbacks& save);
    void Show(bool val);
    void OpenShop(bool val);
    void OnCoinsChange();
    void StartMatch(GameMode mode) const { StartMatchAction(mode); }
    void OpenRatePanel();

private:
    void InitGarage(const Collaborators& with);
    void OnUnlockTeamMode(bool val);
    void UpdateShopIdicator();

    Widgets widgets;
    std::function<void(GameMode)> StartMatchAction;
    ShopCallbacks* shopCallbacks = nullptr;
};

} // namespace game
