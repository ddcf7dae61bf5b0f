/*
 * Builds the node tree that player and bot vehicles share, and returns it with the two rigs that a
 * `Vehicle` and a `Controller` are made from. `BuildVehicleTree` adds the physics to the root and
 * the pictures to a container below it, where the order of creation is the order of drawing. The
 * rigs and `VehicleLooks` hold references into this tree, so they are good only as long as its
 * nodes are.
 */
#include "scenes/vehicles/vehicle_tree.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/shell/particle_data.h"
#include "scenes/shell/sound_data.h"
#include "scenes/vehicles/silhouette_renderer.h"
#include "scenes/vehicles/sprites.h"
#include "scenes/vehicles/vehicle_looks.h"
#include "vehicles/car_audio_system.h"
#include "vehicles/skills/shield_mono.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

using engine::Data;

// Where the art has the gun's pivot and its muzzle.
const Vec2 gunPivot{0, 0.55f};
const Vec2 muzzle{1.6f, 0};

constexpr Color playerRim = Color::Hex(0xffd83d);
constexpr Color botRim = Color::Hex(0xffffff);

// `name` is both the child's name and the key of its particle data, so the two must match.
engine::ParticleSystem& AddParticles(Node& parent, const Data& data, const std::string& name,
                                     engine::Sorting order) {
    return parent.AddChild(name).Add<engine::ParticleSystem>(ReadParticleSystem(data[name]), order);
}

struct Gun {
    TankGun& gun;
    Node& canonHolder;
};

Gun BuildGun(Node& parent, const Data& data, bool isPlayer) {
    Node& node = parent.AddChild("gun").SetLocalPosition(gunPivot);
    Node& canonHolder = node.AddChild("canon_holder");
    // The fire point is beside the canon holder, not below it, so the barrel's kick and mirroring
    // don't move the place where shots start.
    Node& firePoint = node.AddChild("fire_point").SetLocalPosition(muzzle);
    const GunRig rig{.firePoint = firePoint,
                     .firePs = AddParticles(firePoint, data, "muzzleFlash", {sorting::effects}),
                     .colorGunSprite = AddSprite(node, "hub", "vehicles/gun_hub", vehicleSorting)};
    // Both kinds are handed on as a `TankGun`, so the rest of the tree needn't know which it has.
    return {isPlayer ? node.Add<PlayerTankGun>(rig) : node.Add<TankGun>(rig), canonHolder};
}

ShieldMono& BuildShield(Node& parent, const Data& data) {
    Node& node = AddSprite(parent, "shield", "vehicles/shield", vehicleSorting).GetNode();
    // The amounts are opposite, so the shield wobbles: 1.04 wide by 0.96 high, and half a period
    // later the reverse.
    Pulse(node, {0.04f, -0.04f}, 0.7f);
    node.SetActive(false);
    return node.Add<ShieldMono>(data["shieldTime"].Float());
}

CarAudioSystem& BuildSounds(Node& parent, const Data& data, bool isPlayer) {
    auto sounds = ReadSounds<CarSound>(data["sounds"], !isPlayer);
    // Seven other engines would drown the player's own.
    if (!isPlayer)
        for (CarSound noise :
             {CarSound::Ride, CarSound::Start_Engine, CarSound::StopEngine, CarSound::NoAmmo})
            sounds.at(noise).volume *= data["botEngineVolume"].Float();
    return parent.AddChild("sounds").Add<CarAudioSystem>(sounds, data["canonRotateLimiter"].Float());
}

} // namespace

VehicleTree BuildVehicleTree(Node& parent, bool isPlayer) {
    const Data data = Data::Load(vehiclesFile);
    Node& node = parent.AddChild(isPlayer ? "player" : "bot");
    node.SetLayer(layers::vehicle);
    auto& rb = node.Add<engine::RigidBody>(engine::RigidBodyDef{.mass = data["mass"].Float()});
    auto& collider = node.Add<engine::CircleCollider>(data["colliderRadius"].Float());

    // Back to front.
    Node& container = node.AddChild("container");
    // Added to the container itself, it is drawn before the children and shows only as a rim
    // around them.
    auto& rim = container.Add<SilhouetteRenderer>(vehicleSorting, isPlayer ? playerRim : botRim);
    Node& hull = container.AddChild("hull");
    Node& bodyHolder = hull.AddChild("body_holder");
    const std::vector wheelHolders{&hull.AddChild("back_wheel"), &hull.AddChild("front_wheel")};
    const Gun gun = BuildGun(container, data, isPlayer);
    // Comes after hull and gun to cover them, and starts fully transparent, which `Draw` skips.
    auto& flash = container.AddChild("flash").Add<SilhouetteRenderer>(vehicleSorting, Color{}.WithAlpha(0));
    // Both silhouettes take the hull and the gun but not the shield, which is built later and so
    // lies over the flash.
    rim.roots = flash.roots = {&hull, &gun.gun.GetNode()};
    ShieldMono& shield = BuildShield(container, data);

    // `flash` is a reference to the renderer's own colour: writing to it is how the looks make the
    // vehicle flash. Smoke sorts one step below the vehicles, so it rises behind them.
    node.Add<VehicleLooks>(
        VehicleLooks::Parts{.gun = gun.gun,
                            .barrel = gun.canonHolder,
                            .hull = hull,
                            .flash = flash.color,
                            .smoke = AddParticles(node, data, "smoke", {sorting::vehicles, -1}),
                            .splash = AddParticles(node, data, "splash", {sorting::markers})});
    // Both rigs share one rigid body, and the controller casts its rays from the root node.
    return {
        .node = node,
        .vehicle = {.customizer = bodyHolder.Add<VehicleCustomization>(wheelHolders, gun.canonHolder),
                    .container = container,
                    .rb = rb,
                    .colliders = {&collider},
                    .shieldMono = shield,
                    .audioSystem = &BuildSounds(node, data, isPlayer),
                    .isPlayer = isPlayer,
                    .invulTime = data["invulTime"].Float()},
        .controller = {.rb = rb,
                       .raycastPose = node,
                       .tankGun = gun.gun,
                       .maxAngularVelocity = data["maxAngularVelocity"].Float(),
                       .maxVelocity = data["maxVelocity"].Float()},
    };
}

} // namespace game
