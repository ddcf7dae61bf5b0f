#pragma once

#include "contracts/screens.h"
#include "engine/scene/component.h"
#include "shell/save/save_data_callbacks.h"

namespace game {

/// The oldest save layer: progress, settings and garage, as keys of the preferences store. It reads the store
/// once, when told to, and relays the settings to the settings panel.
class SaveDataManager : public engine::Component {
public:
    explicit SaveDataManager(DefaultParts defaulSkins) : saveDataCallbacks(std::move(defaulSkins)) {}

    /// Reads nothing yet.
    SaveDataCallbacks& Init(Action ondataLoaded);
    void LoadData();

    /// For the debug panel; it bypasses the wallet.
    void AddDebugCoins(int val);

    /// Set it before the load, or the panel misses the saved settings.
    UiCallbacks* uiCallbakcs = nullptr;

private:
    void OnSoundChange(bool isOn);
    void OnVibroChange(bool isOn);
    void OnJoysticChange(JoysticMode mode);

    SaveDataCallbacks saveDataCallbacks;
    Action ondataLoaded;
};

} // namespace game
