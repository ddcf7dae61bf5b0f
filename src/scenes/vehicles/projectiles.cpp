/*
 * Builds the projectile pools, and the rockets in them, from the projectiles file.
 * `BuildProjectilePools` makes one pool for each key under `types` and gives it a function that
 * builds a single rocket through `BuildRocket`. That one gathers the body, colliders and looks
 * into a `RocketDef` and picks the class to add. Values that all types share are read from the top
 * level of the file, passed along as `common`.
 */
#include "scenes/vehicles/projectiles.h"

#include "engine/physics/collider.h"
#include "scenes/shell/particle_data.h"
#include "scenes/shell/sound_data.h"
#include "scenes/vehicles/silhouette_renderer.h"
#include "scenes/vehicles/sprites.h"
#include "vehicles/weapons/rocket.h"

namespace game {
namespace {

using engine::Data;
using engine::ParticleSystem;

// One step below the rocket in the same layer, so trail and critical sparkle stay behind the hull.
constexpr engine::Sorting trailSorting{sorting::projectiles, -1};
constexpr engine::Sorting rocketSorting{sorting::projectiles, 0};
constexpr engine::Sorting blastSorting{sorting::effects, 1};
constexpr engine::Sorting splashSorting{sorting::markers};

ProjectileInfo ReadInfo(const Data& data) {
    return {.projectileRadius = data["projectileRadius"].Float(),
            .radiusForDestroyGround = data["radiusForDestroyGround"].Float(),
            .digRadius = data["digRadius"].Float(),
            .digTankHitRadius = data["digTankHitRadius"].Float(),
            .damageMultiplyer = data["damageMultiplier"].Float(),
            .name = data["name"].Text(),
            .icon = "icons/rocket_" + data["art"].Text(),
            .explosionScale = data["explosionScale"].Float()};
}

// It hangs in the scaled art node, so `tail` is used as it stands. The two pulse amounts have
// opposite signs: at its longest the flame is 1.22 times its length and 0.9 times its height.
void AddFlame(Node& parent, const Data& data) {
    Node& flame =
        AddSprite(parent, "flame", "rockets/flame", rocketSorting, data["flameColor"].Colour()).GetNode();
    flame.SetLocalPosition({data["tail"].Float(), 0}).SetLocalScale(data["flameSize"].Float());
    Pulse(flame, {0.22f, -0.1f}, 0.11f);
}

/// The first skin is the type's own picture, which alone has a part to take the shooter's colour.
void AddHull(Node& parent, const Data& data, bool hasSkins, RocketLooks& looks) {
    const std::string art = "rockets/" + data["art"].Text();
    Node& own = AddSprite(parent, "hull", art, rocketSorting).GetNode();
    // The tint is a child of the hull picture, so hiding that picture for another skin hides the
    // tint with it.
    looks.coloredSprites = {&AddSprite(own, "tint", art + "_tint", rocketSorting)};
    if (!hasSkins)
        return;
    looks.rocketSkins = {&own};
    // Starts at 1 because slot 0 already holds the type's own picture. Skin 2, for example, shows
    // `rockets/skin_2`, so each value of the enum past the first needs a picture.
    for (std::size_t skin = 1; skin < engine::EnumValues<MissleSkinType>().size(); ++skin) {
        const std::string name = fmt::format("skin_{}", skin);
        looks.rocketSkins.push_back(&AddSprite(parent, name, "rockets/" + name, rocketSorting).GetNode());
    }
}

RocketLooks BuildLooks(Node& rocket, ProjectileType type, const Data& data, const Data& common) {
    const float scale = common["scale"].Float();
    // The exhaust is outside the scaled art node, so its offset is scaled by hand: a tail at -1
    // with a scale of 0.5 puts it at -0.5, level with the flame.
    Node& exhaust = rocket.AddChild("exhaust").SetLocalPosition({data["tail"].Float() * scale, 0});
    const RocketAusioSystem::Sounds sounds{{RocketSound::Launch, ReadSound(data["launchSound"], true)}};
    // The particle systems sit outside `visuals`, so turning that node off doesn't take the trail
    // and the blast with it.
    RocketLooks looks{
        .visuals = rocket.AddChild("visuals"),
        .firePs = exhaust.Add<ParticleSystem>(ReadParticleSystem(data["trail"]), trailSorting),
        .critPs = rocket.Add<ParticleSystem>(ReadParticleSystem(common["critSparkle"]), trailSorting),
        .blastPs = rocket.Add<ParticleSystem>(ReadParticleSystem(data["blast"]), blastSorting),
        .audioSustem = rocket.Add<RocketAusioSystem>(sounds),
    };
    Node& art = looks.visuals.AddChild("art").SetLocalScale(scale);
    AddFlame(art, data);
    Node& shell = art.AddChild("shell");
    // The silhouette finds its sprites at each draw, so the hull added afterwards is covered too.
    // The flame is outside the shell and gets no rim.
    shell.Add<SilhouetteRenderer>(rocketSorting, Color{}).roots = {&shell};
    AddHull(shell, data, type == ProjectileType::SimpleRocket, looks);
    return looks;
}

// A child node of its own lets this collider have a different layer from the rocket's.
RocketGroundHitter& BuildGroundHitter(Node& rocket, float radius) {
    Node& node = rocket.AddChild("ground_hitter");
    node.SetLayer(layers::groundHitter);
    return node.Add<RocketGroundHitter>(node.Add<engine::CircleCollider>(radius));
}

void AddSplash(Node& rocket, engine::Collider& collider, const Data& common) {
    Node& node = rocket.AddChild("splash");
    auto& splash = node.Add<ParticleSystem>(ReadParticleSystem(common["splash"]), splashSorting);
    auto& sound = node.Add<engine::AudioSource>(ReadSound(common["splashSound"], true));
    // The references stay valid because both components live on a child of the rocket that owns
    // the collider.
    collider.onCollisionEnter.Subscribe(splash, [&splash, &sound](const engine::Collision& hit) {
        if (hit.other.GetNode().Layer() != layers::water)
            return;
        // The node is moved to the point of contact and set upright, or the splash would tilt with
        // the rocket.
        splash.GetNode().SetPosition(hit.point);
        splash.GetNode().SetRotation(0);
        splash.Play();
        sound.Play();
    });
}

Rocket& BuildRocket(Node& parent, ProjectileType type, const Data& data, const Data& common) {
    Node& node = parent.AddChild(data["art"].Text());
    const engine::ColliderDef surface{.friction = 0, .bounciness = common["bounciness"].Float()};
    // The initialisers run in this order, so the rigid body is on the node before either collider
    // is added.
    const RocketDef def{
        .projectileType = type,
        .projectileInfo = ReadInfo(data),
        .explosionType = data["explosion"].Enum<FXType>(),
        .maxFlightTime = common["maxFlightTime"].Float(),
        .rb = node.Add<engine::RigidBody>(LoadRocketBody(type)),
        .col = node.Add<engine::CircleCollider>(data["hitRadius"].Float(), surface),
        .groundHitter = &BuildGroundHitter(node, common["groundHitterRadius"].Float()),
        .looks = BuildLooks(node, type, data, common),
    };
    AddSplash(node, def.col, common);
    // Only these two types need a number of their own; the rest differ by data alone.
    switch (type) {
    case ProjectileType::BounceRocket: return node.Add<BoncyRocket>(def, data["maxBounces"].Int());
    case ProjectileType::ChaosRocket:
        return node.Add<ChaosRocketProjectile>(def, data["shedInterval"].Float());
    default: return node.Add<Rocket>(def);
    }
}

} // namespace

// A type names its flight and the numbers are looked up under that name, so types with the same
// flight share them. `isBullet` asks for continuous collision, without which a fast rocket could
// pass through thin ground between two steps.
engine::RigidBodyDef LoadRocketBody(ProjectileType type) {
    const Data file = Data::Load(projectilesFile);
    const Data flight = file["flights"][file["types"][std::string(NameOf(type))]["flight"].Text()];
    return {.mass = flight["mass"].Float(),
            .gravityScale = flight["gravityScale"].Float(),
            .linearDrag = flight["drag"].Float(),
            .fixedRotation = true,
            .isBullet = true};
}

PoolContainer& BuildProjectilePools(Node& parent) {
    const Data common = Data::Load(projectilesFile);
    const Data types = common["types"];
    Node& node = parent.AddChild("projectile_pools");
    PoolContainer::Holders holders;
    for (const std::string& name : types.Keys()) {
        const auto type = types.EnumNamed<ProjectileType>(name);
        const Data data = types[name];
        // Captures by value, since the pool keeps the function and the loop's locals are gone
        // after each turn.
        const auto build = [=](Node& holder) -> Rocket& { return BuildRocket(holder, type, data, common); };
        holders[type] = &node.AddChild(name).Add<ProjectilePoolMono>(build, data["poolCount"].Int());
    }
    return node.Add<PoolContainer>(holders);
}

} // namespace game
