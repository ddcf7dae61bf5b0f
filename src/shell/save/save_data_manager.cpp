/*
 * Connects the preference records to their owner and to the settings panel. `Init` subscribes the
 * relays and hands out the records still unread; `LoadData` then fills them, so setting changes
 * raised from then on reach the panel if one is set.
 */
#include "shell/save/save_data_manager.h"

#include "shell/save/stored_values.h"

namespace game {

SaveDataCallbacks& SaveDataManager::Init(Action onLoaded) {
    ondataLoaded = std::move(onLoaded);
    SetupSaveCallbacks& setup = saveDataCallbacks.setupSaveCallbacks;
    setup.onSoundChange.Subscribe(*this, &SaveDataManager::OnSoundChange);
    setup.onVibrationChange.Subscribe(*this, &SaveDataManager::OnVibroChange);
    setup.onJoystickChange.Subscribe(*this, &SaveDataManager::OnJoysticChange);
    return saveDataCallbacks;
}

void SaveDataManager::LoadData() {
    saveDataCallbacks.LoadData();
    // Runs on filled records, and must return before `PostLoadData` starts.
    ondataLoaded();
    saveDataCallbacks.gamePlaySaveCallbacks.PostLoadData();
}

void SaveDataManager::AddDebugCoins(int val) {
    GamePlaySaveCallbacks& progress = saveDataCallbacks.gamePlaySaveCallbacks;
    // With 50 coins, a `val` of -80 gives 0, not -30.
    progress.SetCoins(AddClamped(progress.Coins(), val));
}

void SaveDataManager::OnSoundChange(bool isOn) {
    if (uiCallbakcs)
        uiCallbakcs->setupUiCallbacks.onSoundChange(isOn);
}

void SaveDataManager::OnVibroChange(bool isOn) {
    if (uiCallbakcs)
        uiCallbakcs->setupUiCallbacks.onVibrationChange(isOn);
}

void SaveDataManager::OnJoysticChange(JoysticMode mode) {
    if (uiCallbakcs)
        uiCallbakcs->setupUiCallbacks.OnjoysticModeChange(mode);
}

} // namespace game
