#pragma once

#include "contracts/common.h"

namespace game {

enum class JoysticMode { OneAxis, Joystick };
enum class VibroType { Small, Selection, Hard };

/// From the settings panel to the settings logic.
struct SetupCallbacks {
    Action onVibrationChange;
    Action onSoundChange;
    std::function<void(JoysticMode, bool firstTime)> ChaingeJoystic;
};

/// From the saved settings back to the panel.
struct SetupUICallbacks {
    std::function<void(bool)> onVibrationChange;
    std::function<void(bool)> onSoundChange;
    std::function<void(JoysticMode)> OnjoysticModeChange;
};

} // namespace game
