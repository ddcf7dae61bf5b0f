#pragma once

#include "contracts/field_callbacks.h"
#include "vehicles/parts/vehicle_customization.h"
#include "vehicles/ui_player_info.h"

namespace engine {
class RigidBody;
}

namespace game {

class CarAudioSystem;
class Controller;
class IBuff;
class IMissileManager;
class IProjectileLoader;
class ISkillBattleController;
class IVehicleBuffController;
class ShieldMono;
struct CarSoundEvents;
struct GlobalStats;
struct InGameUiCallbacks;
struct InvulnerabilityController;
struct LeagueBotSetup;

/// A vehicle's two stat records.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    virtual const Stats& CurrentStats() const = 0;
    virtual const Stats& MaxStats() const = 0;
};

/// The pieces of a vehicle's object tree that the `Vehicle` works with.
struct VehicleRig {
    VehicleCustomization& customizer;
    /// Everything that is seen. A rocket death hides it, and switches the body and the colliders off.
    Node& container;
    engine::RigidBody& rb;
    ColliderList colliders;
    ShieldMono& shieldMono;
    /// Null for a silent vehicle.
    CarAudioSystem* audioSystem = nullptr;
    bool isPlayer = false;
    /// For how long after a hit further hits do no damage.
    float invulTime = 0.1f;
};

/// What a vehicle is given at `Init`. All of it must outlive the vehicle.
struct VehicleServices {
    const GlobalStats& globalStats;
    PlayerCallbacks& callbacks;
    RandomPartQuery getRandomPart;
    PartUpgrade upgradePart;
    InvulnerabilityController& invulController;
    IProjectileLoader& loader;
    ISkillBattleController& skillBattleController;
    IUpgradeTreeStatManager& upgradeTreeStatManager;

    /// Only the player has these.
    InGameUiCallbacks* uiCallbacks = nullptr;
    IBoostStatManager* boostStatManager = nullptr;
    IMissileManager* missileManager = nullptr;
    IVehicleBuffController* buffController = nullptr;
};

/// One armed vehicle on the field, the player's or a bot's: who it is, its stats, and its life from the start
/// of a level through damage and death to a revive. Moving and aiming are left to its `Controller`.
class Vehicle : public engine::Component, public IGroundedTarget, public IVehicle {
public:
    /// A vehicle that picks its controller later has to set it before its first frame.
    explicit Vehicle(const VehicleRig& rig, Controller* controller = nullptr);

    /// Initialises the controller too, when there is one.
    virtual void Init(const VehicleServices& services);

    Node& TargetNode() const override { return GetNode(); }
    Ground* GetGround() const override;
    bool IsDead() const override { return isDead; }
    bool IsPlayer() const override { return isPlayer; }
    const Stats& CurrentStats() const override { return *currentStats; }
    const Stats& MaxStats() const override { return *stats; }
    Vec2 Position() const { return GetNode().Position(); }

    void OnLevelInit(Vec2 startPoint, Node& water);
    void OnLevelInit(Vec2 startPoint, Node& water, const std::string& nickname, const std::string& id);
    void SetUpDifficult(int dif, const LeagueBotSetup& setup);
    /// Makes a bot a sitting duck that any hit kills.
    void SetTutorialState();
    void SetTeam(TeamType team, const ColorSet& colors);
    void SetColor(const ColorSet& colors);
    void SetPlayerName(const std::string& name) { playerInfo->nickname = name; }
    void StartMove(bool val) { isListening = val; }
    void SetDebugFastReload(bool val);

    /// From the merged stats of the parts.
    void CreateStats();
    /// The same for the player, with all bonuses, and in place. Heals fully.
    void UpdateStats();

    /// Credits the shooter, should the vehicle drown before it lands again.
    void SetDestroyGroundRadius(PlayerInfoPtr initiator);
    /// True when the vehicle is dead afterwards. A blast that does no damage still throws it.
    bool GetDamageExplosion(PlayerInfoPtr initiator, Vec2 knockback, float damage);
    void ApplyBuff(IBuff& buff);
    void Heal(float amount);
    void Die(bool rocketDien);
    void Drown();
    void Revive(Vec2 spawnPoint);
    void OnReset();
    void OnLand();

    bool TargetIsPlayer() const;
    bool IsForceAimPlayer() const;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    const bool isPlayer;
    VehicleCustomization& customizer;
    ShieldMono& shieldMono;
    Controller* controller;
    /// Null for a silent vehicle.
    std::shared_ptr<CarSoundEvents> carSoundEvents;

    /// The maximum and the current values; null until the first part is put on.
    StatsPtr stats;
    StatsPtr currentStats;
    /// Both are made anew for each level.
    PlayerInfoPtr playerInfo;
    UIPlayerInfoPtr uiPlayerInfo;

    /// Whether it takes input, or decides as a bot.
    bool isListening = false;
    /// Whether its last death was by water.
    bool isDrown = false;
    /// Whether it was hit since it last landed, and by whom.
    bool drownAfterhit = false;
    PlayerInfoPtr lastDamageInitiator;

    /// After damage that it survived.
    Event<> onDamage;

private:
    bool GetDamage(float damage);
    void CheckDrown();
    void EnableCar(bool val);
    void StopLoopSounds();
    Stats PartStats() const;

    VehicleRig rig;
    std::unique_ptr<const VehicleServices> services;
    bool isDead = false;
    float curInvulTime = 0;
};

} // namespace game
