/*
 * Passes requests for bot names on to the shared pool, and carries each change of the player's
 * name to the vehicle and, once the save is loaded, to the save.
 */
#include "garage/names/name_manager.h"

#include "garage/names/names_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/vehicle.h"

namespace game {

NameManager::NameManager(NamesManager& namesManager, SaveDataCallbacks& saveData, Vehicle& player)
    : namesManager(namesManager), saveDataCallbacks(saveData) {
    PlayerName.Subscribe(*this, [this, &player](const std::string& name) {
        player.SetPlayerName(name);
        // Before loading, a name reaches the vehicle alone, so a starting value cannot overwrite
        // the saved one.
        if (isLoaded)
            saveDataCallbacks.gamePlaySaveCallbacks.SetPlayerName(name);
    });
}

std::string NameManager::GetRandomName() {
    return namesManager.GetRandomName();
}

std::string NameManager::GetRandomRepeatBotName() {
    return namesManager.GetRandomNameWithRepeat();
}

void NameManager::OnReset() {
    namesManager.OnReset();
}

void NameManager::OnDataLoaded() {
    PlayerName.Set(saveDataCallbacks.gamePlaySaveCallbacks.PlayerName());
    // Raised after the name is set, so that the loaded name is not written straight back to the
    // save.
    isLoaded = true;
}

} // namespace game
