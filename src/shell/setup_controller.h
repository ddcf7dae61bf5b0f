#pragma once

#include "contracts/settings.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

#include <functional>

namespace game {

class IAnalytic;
class SetupSaveCallbacks;

/// The logic behind the settings panel, and the game's vibration patterns. It never talks to the panel: it
/// saves a change, and the save layer's events bring that to the panel.
class SetupController : public engine::Component, public engine::SingleInstance<SetupController> {
public:
    /// `setStickType` puts a control mode in force on the player's move stick.
    explicit SetupController(std::function<void(JoysticMode)> setStickType)
        : setStickType(std::move(setStickType)) {}

    /// The hub must not be used before `OnDataLoad`.
    SetupCallbacks& Init(IAnalytic& analytic);
    /// Puts the saved settings in force.
    void OnDataLoad(SetupSaveCallbacks& save);

    void Vibrate(VibroType type) const;

private:
    void ChangeSound(bool enable);
    void ChangeVibro(bool enable);
    void SetupJoysticMode(JoysticMode mode, bool firstTime);

    std::function<void(JoysticMode)> setStickType;
    SetupCallbacks setupCallbacks;
    IAnalytic* analytic = nullptr;
    SetupSaveCallbacks* saveCallbacks = nullptr;
    bool enableVibro = false;
    bool enableSound = false;
};

} // namespace game
