#pragma once

#include "contracts/names.h"

namespace game {

class NamesManager;
struct SaveDataCallbacks;
class Vehicle;

/// Deals nicknames to bots, and keeps the player's own name on the vehicle and in the save.
class NameManager : public engine::Object, public INameManager, public IOnDataLoaded {
public:
    NameManager(const NamesManager& namesManager, SaveDataCallbacks& saveDataCallbacks, Vehicle& player);

    /// Once every name is taken, the pool starts over.
    std::string GetRandomName() override;
    std::string GetRandomRepeatBotName() override;
    /// Frees all names again.
    void OnReset() override;
    void OnDataLoaded() override;

private:
    const std::vector<std::string>& names;
    SaveDataCallbacks& saveDataCallbacks;
    std::vector<std::string> unusedNames;
    std::vector<std::string> usednames;
    bool isLoaded = false;
};

} // namespace game
