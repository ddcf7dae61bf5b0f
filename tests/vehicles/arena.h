#pragma once

#include "contracts/analytics.h"
#include "contracts/currency.h"
#include "contracts/screens.h"
#include "match/services/damage_handler.h"
#include "match/services/vehicle_state_ui_handler.h"
#include "scenes/terrain/island_template.h"
#include "scenes/vehicles/player_vehicle.h"
#include "support/engine_test.h"
#include "terrain/islands/service_locator.h"
#include "vehicles/boosters/extra_ammo_buster.h"
#include "vehicles/buffs/vehicle_buff_controller.h"
#include "vehicles/weapons/fire_manager.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {

/// The player's real vehicle, sticks, rockets, blasts and terrain, with the least of a match around them.
class Arena : public test::EngineTest,
              private IDamageHandler,
              private ICurrencyManager,
              private IAnalytic,
              private IUpgradeTreeStatManager,
              private IMissileManager {
protected:
    enum class Stick { Move, OneAxis, Gun };

    static constexpr float waterLevel = -60;

    Arena();

    Ground& AddIsland(std::vector<Vec2> outline, bool canBeDug = true);
    Ground& AddOval(Vec2 centre, Vec2 radii, bool canBeDug = true);
    /// A bot that stands still, and fires when it is told to.
    Vehicle& AddTarget(Vec2 at);
    /// Starts a level for the player, and lets the vehicle settle.
    void Start(Vec2 at);

    /// With a finger; the first call presses.
    void Hold(Stick stick, Vec2 direction);
    void Release(Stick stick);
    /// With the gun stick. The rocket has flown one step when it returns.
    void Shoot(float angle);
    /// Past the gun, from anywhere and at any speed.
    void Launch(ProjectileType type, Vec2 from, Vec2 impulse);

    int InFlight() const;
    int InFlight(ProjectileType type) const { return pools.poolsCollection.at(type)->InFlightCount(); }
    IDamageHandler& Damage() { return *this; }

    struct Blast {
        ProjectileType type;
        Vec2 position;
        FireInfo shot;
    };

    std::vector<Blast> blasts;
    StatTable treeBonuses;
    MissleSkinType skin = MissleSkinType::_default;
    int deaths = 0;
    int gold = 0;
    std::vector<std::string> events;
    IGroundedTarget* enemy = nullptr;

    BodyItem body;
    WheelItem wheel;
    CanonItem canon;
    ColorItem paint;

    const GlobalStats tuning;
    AlertCallbacks alerts;
    PlayerCallbacks callbacks;
    InGameUiCallbacks hud;
    MediationCallbacks ads;

    Node& world;
    Node& water;
    Digging digging;
    FXPoolManager& effects;
    PoolContainer& pools;
    PlayerVehicle player;
    Vehicle& car;
    FireManagerN fireManager;
    GroundManager grounds;
    ServiceLocator locator;
    BoosterStatsManager boosts;
    VehicleBuffController playerBuffs{car, *this};

    ICurrencyManager& wallet = *this;
    IAnalytic& analytics = *this;

private:
    PlayerCallbacks Callbacks();
    VehicleServices Services(InvulnerabilityController& invul, IProjectileLoader& loader,
                             ISkillBattleController& skills);
    FixedJoystick& StickOf(Stick stick) const;

    /// Notes the blast and passes it on.
    void SetExplosionDamage(IProjectile& projectile) override;
    void UpdatePlayerState(Vehicle&) override {}
    bool IsEnought(CurrencyType, int val) const override { return gold >= val; }
    void AddCurrency(CurrencyType type, int val) override { OnCurrencyChange.Raise(type, gold += val); }
    int GetCurrencyCount(CurrencyType) const override { return gold; }
    void SendEvent(const std::string& name, const AnalyticParams&) override { events.push_back(name); }
    float GetStat(StatType stat) const override {
        return treeBonuses.contains(stat) ? treeBonuses.at(stat) : 0;
    }
    void AddStat(StatType, float) override {}
    MissleSkinType equippedMissileType() const override { return skin; }

    VehicleList onField;
    VehicleStateUiHandler namePlates;
    DamageHandler damageHandler{tuning, namePlates};
};

} // namespace game
