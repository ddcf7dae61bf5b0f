#pragma once

#include "app/settings/setup_buttons.h"
#include "engine/core/easing.h"

#include <vector>

namespace engine {
class Graphic;
}

namespace game {

class SetupCanvas;

/// Lets a new player pick a control mode, and then flies an icon to the gear, where it can be changed again.
class StartControllerSelector : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        engine::Graphic& bg;
        Node& panel;
        std::vector<ControlButton*> controlButtons;
        Node& icon;
        Node& gearButton;
        SetupCanvas& setupCanvas;
    };

    struct Settings {
        float delayTime = 0.4f;
        float scaleTimeDownTime = 0.25f;
        engine::Ease scaleCurveDown = engine::Ease::InBack;
        float ScaleUpTime = 0.35f;
        engine::Ease scaleCurveUp = engine::Ease::OutBack;
        float moveTime = 0.6f;
    };

    StartControllerSelector(Widgets widgets, Settings settings)
        : widgets(std::move(widgets)), settings(settings) {}

    void Init(SetupCallbacks& callbacks);
    void Show(bool val);

private:
    void ChangeJoystic(JoysticMode mode);
    void FlyToGear();

    Widgets widgets;
    Settings settings;
    SetupCallbacks* setupCallbacks = nullptr;
    bool Selected = false;
};

} // namespace game
