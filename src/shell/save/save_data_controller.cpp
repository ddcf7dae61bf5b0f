/*
 * Carries keyed texts between the preferences store and event subscribers, with a manager that
 * passes each call on to its controllers.
 */
#include "shell/save/save_data_controller.h"

#include "engine/platform/preferences.h"

namespace game {

void SaveDataController::Save() {
    // Without this check, `text` would stay empty and overwrite what is stored.
    if (!GetSaveData.HasSubscribers())
        return;
    std::string text;
    GetSaveData.Raise(text);
    engine::Prefs().SetString(key, text);
}

void SaveDataController::Load() {
    Log::Info("Load");
    OnSaveDataLoaded.Raise(LoadText(key));
}

void NewSaveDataManager::Save() {
    if (!canSave)
        return;
    for (ISaveDataController* controller : saveDataControllers)
        controller->Save();
}

void NewSaveDataManager::Load() {
    for (ISaveDataController* controller : saveDataControllers)
        controller->Load();
}

} // namespace game
