#include "garage/names/name_manager.h"

#include "contracts/list_helpers.h"
#include "garage/names/names_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/vehicle.h"

namespace game {

NameManager::NameManager(const NamesManager& namesManager, SaveDataCallbacks& saveData, Vehicle& player)
    : names(namesManager.names), saveDataCallbacks(saveData), unusedNames(names) {
    PlayerName.Subscribe(namesManager, [this, &player](const std::string& name) {
        player.SetPlayerName(name);
        if (isLoaded)
            saveDataCallbacks.gamePlaySaveCallbacks.SetPlayerName(name);
    });
}

std::string NameManager::GetRandomName() {
    if (unusedNames.empty())
        OnReset();
    const auto drawn = unusedNames.begin() + ListExtensions::RandomIndex(unusedNames);
    usednames.push_back(*drawn);
    unusedNames.erase(drawn);
    return usednames.back();
}

std::string NameManager::GetRandomRepeatBotName() {
    return ListExtensions::GetRandomElement(names);
}

void NameManager::OnReset() {
    unusedNames.insert(unusedNames.end(), usednames.begin(), usednames.end());
    usednames.clear();
}

void NameManager::OnDataLoaded() {
    PlayerName.Set(saveDataCallbacks.gamePlaySaveCallbacks.PlayerName());
    isLoaded = true;
}

} // namespace game
