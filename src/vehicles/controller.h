#pragma once

#include "contracts/field_callbacks.h"
#include "contracts/global_stats.h"
#include "vehicles/player_info.h"
#include "vehicles/stats.h"

namespace engine {
class RigidBody;
}

namespace game {

class IGroundManager;
class TankGun;
struct CarSoundEvents;
struct InGameUiCallbacks;
struct LeagueBotSetup;
struct VehicleServices;

struct ControllerRig {
    engine::RigidBody& rb;
    /// Where the ground magnet casts from.
    Node& raycastPose;
    TankGun& tankGun;
    /// The limits in the air.
    float maxAngularVelocity = 0;
    float maxVelocity = 0;
};

/// Moves a vehicle. On the ground a magnet holds it to the island, whichever way up, and slides its static
/// body along the outline; in the air the body is dynamic, and blasts and recoil push it about. Subclasses
/// supply the input and the aim.
class Controller : public engine::Component {
public:
    explicit Controller(const ControllerRig& rig);

    /// Initialises the gun too.
    virtual void Init(Vehicle& vehicle, const VehicleServices& services);
    virtual void OnLevelInit(PlayerInfoPtr playerInfo, Vec2 point, Node& water, StatsPtr currentStats);
    virtual void OnDie() = 0;
    virtual void OnRevive(Vec2 point);
    virtual void OnReset();

    virtual void SetBotsSetups(int difficult, const LeagueBotSetup& setup) = 0;
    /// Means something to bots alone.
    virtual void SetTutorialBot() {}
    virtual bool TargetIsPlayer() const { return false; }
    virtual bool IsForceAimPlayer() const { return false; }

    void FixedMove(bool isListening);
    virtual void UpdateMove(bool isListening);
    virtual void LateUpdateMove();

    /// Shoots if there is a charge; in the air the shot pushes the vehicle the other way.
    virtual void Fire();
    /// Throws the vehicle at the end of the frame.
    void OnExplosion(Vec2 knockback);
    void Drown();

    void UpdateStats(StatsPtr currentStats);
    void SetColor(const ColorSet& colors);
    void SetDebugFastReload(bool val);

    TankGun& tankGun;
    /// The island under the vehicle; null in the air.
    Ref<Ground> ground;
    /// The movement input: +1 is along `n2`, which is clockwise round an island.
    float direction = 0;

protected:
    static constexpr engine::LayerMask groundLayer = engine::MaskOf(layers::ground);

    /// From -1 to 1.
    virtual float GetInput(bool isListening) = 0;
    virtual void OnLand();
    /// Every frame while the vehicle listens. Refills the gun.
    virtual void GunControl();

    /// The magnet's cast, which lands the vehicle or lets it go.
    void RaycastMove(bool isListening);
    Vec2 Position() const { return GetNode().Position(); }

    engine::RigidBody& rb;
    Vehicle* parent = nullptr;
    const GlobalStats* globalStats = nullptr;
    PlayerCallbacks* playerCallback = nullptr;
    IGroundManager* groundManager = nullptr;
    /// Null for bots.
    InGameUiCallbacks* uicallbacks = nullptr;
    /// Null for a silent vehicle.
    CarSoundEvents* carSoundEvents = nullptr;
    StatsPtr stats;
    Ref<Node> waterPoint;

    bool isMagnete = false;
    float checkRadius = 0;
    /// The surface at the magnet's last hit: its point, normal and tangent.
    Vec2 hitPose{0, 0};
    Vec2 normal{0, 1};
    Vec2 n2{1, 0};
    /// One unit ahead along the surface; the body turns toward it.
    Vec2 normalHelper{1, 0};

private:
    void MoveMagnete(bool isListening);
    void ListenMoveSound(bool isListening, float input);
    void LimitFlight();
    void StopBody();
    void AddTorgue(Vec2 push);
    Task<> Throw(Vec2 knockback);

    Node& raycastPose;
    float maxAngularVelocity;
    float maxVelocity;
    /// The state of the magnet's smoothing.
    Vec2 velocity{0, 0};
    float lastInput = 0;
};

} // namespace game
