#pragma once

#include "contracts/weapons.h"

namespace game {

class IPLayerManager;
class VehicleStateUiHandler;
struct UiCallbacks;

/// Brings dead vehicles back.
class IReviveManager {
public:
    virtual ~IReviveManager() = default;

    /// Closes the offer and lets time run again.
    virtual void FailRevive() = 0;
    /// The same, with the player back on the field.
    virtual void Revive(IGameMode& gameMode, Vec2 randomPoint) = 0;
    /// For a vehicle that never left the field, as in football.
    virtual void Revive(Vehicle& vehicle, Vec2 randomPoint) = 0;

    /// Whether an offer may still be made in this match.
    bool CanRevive = false;
    /// Whether a revive was granted since its ad was asked for.
    bool ReviveTaken = false;
    UiCallbacks* uiCallbacks = nullptr;
};

class ReviveManager : public IReviveManager {
public:
    ReviveManager(IPLayerManager& playerManager, VehicleStateUiHandler& vehicleStateUiHandler)
        : playerManager(playerManager), vehicleStateUiHandler(vehicleStateUiHandler) {}

    void FailRevive() override { CloseOffer(); }
    void Revive(IGameMode& gameMode, Vec2 randomPoint) override;
    void Revive(Vehicle& vehicle, Vec2 randomPoint) override;

private:
    void CloseOffer();

    IPLayerManager& playerManager;
    VehicleStateUiHandler& vehicleStateUiHandler;
};

} // namespace game
