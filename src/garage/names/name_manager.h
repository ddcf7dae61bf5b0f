#pragma once

#include "contracts/names.h"

namespace game {

class NamesManager;
struct SaveDataCallbacks;
class Vehicle;

/// Deals nicknames to bots, and keeps the player's own name on the vehicle and in the save.
class NameManager : public engine::Object, public INameManager, public IOnDataLoaded {
public:
    NameManager(NamesManager& namesManager, SaveDataCallbacks& saveDataCallbacks, Vehicle& player);

    std::string GetRandomName() override;
    std::string GetRandomRepeatBotName() override;
    void OnReset() override;
    void OnDataLoaded() override;

private:
    NamesManager& namesManager;
    SaveDataCallbacks& saveDataCallbacks;
    bool isLoaded = false;
};

} // namespace game
