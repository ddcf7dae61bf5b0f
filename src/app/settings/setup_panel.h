#pragma once

#include "app/settings/setup_buttons.h"
#include "contracts/screens.h"

#include <vector>

namespace engine {
class Text;
}

namespace Orvet {
struct LocalizationSettings;
}

namespace game {

struct GameFieldCallbacks;

/// The settings. The game is paused while they are open. A button only asks for a change; its look follows
/// when the change comes back from the save layer.
class SetupPanel : public engine::Component {
public:
    struct Widgets {
        SoundButton& soundButton;
        VibroButton& vibroButton;
        std::vector<ControlButton*> controlButtons;
        engine::Button& openGDPR;
        engine::Text& openGDPRText;
        engine::Button& openCMP;
        engine::Text& openCMPText;
        engine::Button& giveUpButton;
        GiveUpSetupPanel& giveUpPanel;
        engine::Button& closeButton1;
        engine::Button& closeButton2;
    };

    SetupPanel(Widgets widgets, const Orvet::LocalizationSettings& localizationSettings);

    SetupUICallbacks Init(GameFieldCallbacks& fieldCallbacks, SetupCallbacks& setupCallbacks,
                          GameScreenQuery getScreen);
    void Show(bool val);

private:
    void InitConsentButtons();
    void OnGiveUp(bool val);
    void OnJoysticChange(JoysticMode mode);

    Widgets widgets;
    GameFieldCallbacks* gamePlayCallbacks = nullptr;
    GameScreenQuery getPlayMode;
};

/// The settings panel with its two gears: one for the lobby, one for a match.
class SetupCanvas : public engine::Component {
public:
    struct Widgets {
        engine::Button& openPanelButton;
        engine::Button& openPanelButtonMenu;
        SetupPanel& setupPanel;
        engine::Button& openRateUsButton;
    };

    explicit SetupCanvas(Widgets widgets) : widgets(widgets) {}

    SetupUICallbacks Init(GameFieldCallbacks& fieldCallbacks, const MainMenuUiCallbacks& mainMenuCallbacks,
                          SetupCallbacks& setupCallbacks, GameScreenQuery getScreen);

    void OnMenu(bool val);
    void Show(bool val) { GetNode().SetActive(val); }
    void OpenPanel(bool val) { widgets.setupPanel.Show(val); }
    void ShowSetupButton(bool val);
    void ShowSetupButtonMenu(bool val);

private:
    Widgets widgets;
};

} // namespace game
