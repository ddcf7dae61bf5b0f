#pragma once

#include "match/bots/bot_vehicle.h"
#include "vehicles/buffs/vehicle_buff_controller.h"

namespace game {

class IBotSkillManager;
class PlayerSkillContainer;
class SkinManager;
struct UiCallbacks;

class IVehicleFabric {
public:
    virtual ~IVehicleFabric() = default;

    virtual Vehicle& CreateBot(GameMode mode) = 0;
    virtual Vehicle& CreateTutorialBot() = 0;
    /// Once: initialises the player's vehicle, which the scene already has.
    virtual Vehicle& CreatePlayer() = 0;
};

/// Equips vehicles with everything that they need from the rest of the game. Bots become siblings of the
/// player's vehicle.
class VehicleFabric : public IVehicleFabric {
public:
    struct Services {
        BotTemplate botPrefab;
        Vehicle& player;
        IFireManager& fireManager;
        IBotSkillManager& botSkillManager;
        SkinManager& skinManager;
        const GlobalStats& globalStats;
        PlayerCallbacks& playerCallbacks;
        IUpgradeTreeStatManager& upgradeTreeStatManager;
        PlayerSkillContainer& playerSkillContainer;
        IMissileManager& missileManager;
        const ITargetGetter& targetGetter;
        IDamageHandler& damageHandler;
    };

    explicit VehicleFabric(Services given)
        : services(std::move(given)), buffController(services.player, services.damageHandler) {}

    Vehicle& CreateBot(GameMode mode) override;
    Vehicle& CreateTutorialBot() override { return CreateBot(GameMode::TUTORIAL); }
    Vehicle& CreatePlayer() override;

    /// To be set before `CreatePlayer`.
    IBoostStatManager* boostStatManager = nullptr;
    UiCallbacks* uiCallbacks = nullptr;

private:
    VehicleServices CommonServices(InvulnerabilityController& invulController, IProjectileLoader& loader,
                                   ISkillBattleController& skillController) const;

    Services services;
    VehicleBuffController buffController;
};

} // namespace game
