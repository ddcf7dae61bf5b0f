#pragma once

#include "contracts/common.h"
#include "contracts/settings.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

/// Chooses one control mode.
class ControlButton : public engine::Component {
public:
    /// `outline` marks the mode that is in force.
    ControlButton(JoysticMode mode, engine::Button& button, Node& outline)
        : mode(mode), button(button), outline(outline) {}

    void Init(std::function<void(JoysticMode)> activate);
    void OnActivate(bool val);

    const JoysticMode mode;

private:
    engine::Button& button;
    Node& outline;
};

/// Asks for a setting to be flipped, and shows what it is told the setting is.
class ToggleButton : public engine::Component {
public:
    ToggleButton(engine::Button& button, Node& enableVisual) : button(button), enableVisual(enableVisual) {}

    void Init(Action activate);
    void OnActivate(bool val) { enableVisual.SetActive(val); }

private:
    engine::Button& button;
    Node& enableVisual;
};

using SoundButton = ToggleButton;
using VibroButton = ToggleButton;

/// Asks whether the player really wants to give up.
class GiveUpSetupPanel : public engine::Component {
public:
    GiveUpSetupPanel(engine::Button& accept, engine::Button& cancel, engine::CanvasGroup& cgGroup)
        : AcceptB(accept), CancelB(cancel), cgGroup(cgGroup) {}

    void Init(std::function<void(bool)> onAnswer);
    void Show(bool val);

private:
    void Answer(bool val);

    engine::Button& AcceptB;
    engine::Button& CancelB;
    engine::CanvasGroup& cgGroup;
    std::function<void(bool)> onGiveUp;
};

} // namespace game
