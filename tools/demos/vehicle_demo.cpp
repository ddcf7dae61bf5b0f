/*
 * Builds a scene with two tanks on two islands and returns a script that drives, fires and checks
 * the outcome. The Armoury joins the projectile pools to the hit dispatcher and raises an event
 * for each explosion, which every tank listens to in order to be thrown. Pools come first, then
 * the Armoury, then the tanks, because each is constructed with the one before. AddTank assembles
 * a tank from skin, gun, crew and controller, and the presence of a stick decides whether it is
 * the player's or a bot.
 */
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/kit.h"
#include "scenes/shell/particle_data.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/terrain/island_template.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/projectiles.h"
#include "scenes/vehicles/sprites.h"
#include "scenes/world/water.h"
#include "shell/effects/fx_pool.h"
#include "terrain/islands/ground_manager.h"
#include "vehicles/joysticks.h"
#include "vehicles/legacy/fire_manager.h"
#include "vehicles/legacy/skin_container.h"
#include "vehicles/legacy/tank_controller.h"
#include "vehicles/legacy/vehicle_joystic.h"
#include "vehicles/weapons/projectile_loader.h"
#include "vehicles/weapons/rocket.h"
#include "vehicles/weapons/tank_gun.h"

namespace demos {
namespace {

using namespace engine::kit;

constexpr ProjectileType rocketType = ProjectileType::SimpleRocket;
constexpr float blastReach = 4;
constexpr float blastPush = 20;
const Stats tankStats{.dmg = 30, .bulletCapacity = 3, .fireDistance = 18, .reloadSpeed = 2};

/// Lets today's rockets and guns work with the older hit dispatcher.
class Armoury : public engine::Component, public IFireManager {
public:
    // The pools are created while hub is still null, so nothing that runs in CreatePool may call
    // GetProjectile or OnProjectileHit. The ground callbacks are passed on here in the body, when
    // all members, the ground manager among them, have been constructed.
    explicit Armoury(PoolContainer& pools) : pool(*pools.poolsCollection.at(rocketType)) {
        for (const auto& [type, each] : pools.poolsCollection)
            each->CreatePool(*this);
        FXPoolManager& effects = BuildFxPools(GetNode());
        hub = &dispatcher.Init(
            tuning, {.MakeExplosion = [this](Rocket& rocket) { onBlast.Raise(rocket.GetNode().Position()); },
                     .getGround = getGround,
                     .getGroundInRadius = getGroundInRadius,
                     .onGroundHit = [this](Vec2 point, float radius) { onGroundHit.Raise(point, radius); },
                     .getParticle = std::bind_front(&FXPoolManager::GetFromPool, &effects),
                     .getrocket = [this]() -> Rocket& { return static_cast<Rocket&>(pool.Get()); },
                     .returnToPool = [this](Rocket& rocket) { pool.Set(rocket); }});
    }

    void SetGroundHitColor(Color color) override { dispatcher.OnLevelInit(color); }
    // The cast is unchecked, so only rockets may be reported here. That holds for what
    // GetProjectile hands out, as it takes from the rocket pool whatever type is asked for.
    void OnProjectileHit(Node& go, IProjectile& projectile, bool rocketHit, bool) override {
        hub->onHit(go, static_cast<Rocket&>(projectile), rocketHit);
    }
    IProjectile& GetProjectile(ProjectileType) override { return hub->getrocket(); }
    const ProjectileInfo& GetProjectileInfo(ProjectileType) const override {
        return pool.GetProjectileInfo();
    }
    void OnReset() override { pool.OnReset(); }

    // Declared ahead of the ground manager, which is constructed with it. Moving it below would
    // pass on an object that has not been loaded yet.
    const GlobalStats tuning = LoadGlobalStats();
    ProjectileLoader loader{*this, {rocketType}};
    Event<Vec2> onBlast;

private:
    IProjectilePool& pool;
    GroundManager islands{tuning, *this};
    FireManager& dispatcher = GetNode().Add<FireManager>(BuildDigging(GetNode()).shovel);
    // Set at the end of the constructor from what the dispatcher's Init returns. Hits and requests
    // for projectiles go through it.
    FireCallbacks* hub = nullptr;
};

/// Does each frame what a `Vehicle` would: reloads the gun and turns the wheels.
class Crew : public VehicleJoystic {
public:
    Crew(TankGun& gun, SkinContainer& skin, bool isBot) : gun(gun), skin(skin), isBot(isBot) {}

    void Update() override {
        // The cast drops the fraction, so an axis value of 0.6 counts as 0 and only a full 1 or -1
        // drives. A bot gets 1 in every frame, which is what carries it round the edge of its
        // island.
        SetDirection(isBot ? 1 : static_cast<int>(engine::Input::Instance().Axes().x));
        skin.UpdateVisualMove(static_cast<float>(direction));
        gun.UpdateFireFill();
    }

private:
    TankGun& gun;
    SkinContainer& skin;
    bool isBot;
};

engine::ParticleSystem& AddParticles(Node& parent, const engine::Data& emitters) {
    return parent.AddChild("particles")
        .Add<engine::ParticleSystem>(ReadParticleSystem(emitters), engine::Sorting{sorting::effects});
}

// Each pass adds one wheel and its dust, so equal indexes in the two lists belong to the same
// side. The dust sits 0.4 below the wheel's centre. The parts are moved into the skin, so they
// must be complete before it is added.
SkinContainer& AddSkin(Node& tank, const ColorSet& colors) {
    SkinContainer::Parts parts{
        .firstColorSprite = {&AddSprite(tank, "main", "vehicles/body/scout_main", vehicleSorting)},
        .secondSprite = {&AddSprite(tank, "extra", "vehicles/body/scout_extra", vehicleSorting)}};
    AddSprite(tank, "detail", "vehicles/body/scout_detail", vehicleSorting);
    for (const float x : {-0.85f, 0.85f}) {
        auto& wheel = AddSprite(tank, "wheel", "vehicles/wheel/wagon", vehicleSorting);
        wheel.GetNode().SetLocalPosition({x, -0.5f});
        parts.wheelsRotators.push_back(&wheel);
        auto& dust = AddParticles(tank, engine::Data::Load(vehiclesFile)["wheel"]["dust"]);
        dust.GetNode().SetLocalPosition({x, -0.9f});
        dust.Play();
        parts.wheelPs.push_back(&dust);
    }
    auto& skin = tank.Add<SkinContainer>(std::move(parts), colors);
    skin.SetColor();
    return skin;
}

// The muzzle is a child of the gun's node, 1.6 along its x axis, and so turns with it. Each gun
// gets its own copy of the stats, shared between its two set-up calls, and a copy of the owner,
// which is a local of the caller.
TankGun& AddGun(Node& tank, Armoury& armoury, const PlayerInfo& owner) {
    Node& node = AddSprite(tank, "gun", "vehicles/canon/popper", vehicleSorting).GetNode();
    node.SetLocalPosition({0, 0.55f});
    Node& muzzle = node.AddChild("muzzle").SetLocalPosition({1.6f, 0});
    auto& gun = node.Add<TankGun>(
        GunRig{muzzle, AddParticles(muzzle, engine::Data::Load(vehiclesFile)["muzzleFlash"]),
               AddSprite(node, "hub", "vehicles/gun_hub", vehicleSorting)});
    const auto stats = std::make_shared<Stats>(tankStats);
    gun.Init(armoury.tuning, stats, armoury.loader);
    gun.OnLevelInit(std::make_shared<PlayerInfo>(owner), stats);
    gun.SetColor(owner.colorSet);
    return gun;
}

/// Without a stick it is a bot.
TankController& AddTank(Node& root, Armoury& armoury, Vec2 position, Color paint, FixedJoystick* stick) {
    Node& node = root.AddChild("tank").SetLocalPosition(position);
    node.SetLayer(layers::vehicle);
    auto& body = node.Add<engine::RigidBody>();
    // The tank's own collider goes on its gun's list of colliders to ignore. It is added to the
    // node right here, as part of filling in the owner.
    const PlayerInfo owner{.ignoreCols = {&node.Add<engine::CircleCollider>(0.9f)},
                           .colorSet = {paint, theme::cream, paint}};
    SkinContainer& skin = AddSkin(node, owner.colorSet);
    TankGun& gun = AddGun(node, armoury, owner);
    node.Add<Crew>(gun, skin, !stick);
    // Must follow the placing of the node above, since the current position becomes the place to
    // return to.
    RescueFromSea(node);

    auto& tank = node.Add<TankController>(
        TankController::Rig{.rb = body, .tankGun = gun, .gunJoystic = stick, .rayPoint1 = node},
        TankController::Settings{.isBot = !stick,
                                 .distance = 0.05f,
                                 .distanceOffset = 1,
                                 .speed = 26,
                                 .smooth = 0.08f,
                                 .defaultStats = tankStats});
    tank.Init();
    // The gun fires when the stick is let go. A bot has no stick, so nothing here makes it shoot.
    if (stick)
        stick->onPointerUpAction.Subscribe(gun, [&gun] { gun.Fire(); });
    // The push has the same strength anywhere within reach: a blast 1 or 3 units straight below
    // gives {0, 20}, and one 4 units away gives nothing. Tanks do not check whose rocket it was,
    // so a shot at the ground beneath throws the shooter as well.
    armoury.onBlast.Subscribe(tank, [&tank](Vec2 blast) {
        const Vec2 away = tank.GetNode().Position() - blast;
        if (Length(away) < blastReach)
            tank.OnExplosion(Normalized(away) * blastPush);
    });
    return tank;
}

FixedJoystick& AddGunStick(Node& root) {
    const StickParts stick = Stick(
        Screen(root, "controls", canvases::screens),
        {.name = "gun_stick", .at = At(Anchor::BottomRight, {0, 0}, {380, 380}), .icon = "icons/crosshair"});
    return stick.node.Add<FixedJoystick>(stick.widgets);
}

} // namespace

Rehearsal BuildVehicleDemo(Node& root) {
    const Stage stage(root, LeagueType::Copper);
    AddWaterCollider(stage.sea);
    PoolContainer& pools = BuildProjectilePools(root);
    pools.Init();
    auto& armoury = root.AddChild("armoury").Add<Armoury>(pools);
    armoury.SetGroundHitColor(stage.world.dirt);
    // An island hangs down from the given point. The first covers x from -17 to 3 and ends at y =
    // -7.5, just above the sea at -8; the second covers 7 to 16 and ends at -1.5. Both tanks start
    // a little above the ground and drop onto it.
    stage.AddIsland({-7, -0.5f}, {20, 7});
    stage.AddIsland({11.5f, 4.5f}, {9, 6});

    const TankController& player = AddTank(root, armoury, {-12, 2}, theme::blue, &AddGunStick(root));
    const TankController& bot = AddTank(root, armoury, {11, 7}, theme::red, nullptr);

    // From x = -12 the player must cover more than 3 units while D is held for one second. By the
    // second check the bot has driven for about three seconds and must hang upside down, its up
    // vector pointing downwards.
    return [&player, &bot](Visitor& visitor) {
        const Node& node = player.GetNode();
        visitor.Wait(1);
        visitor.Hold(engine::Key::D, 1);
        visitor.Expect(player.IsMagnete() && node.Position().x > -9, "the vehicle drives along the ground");
        visitor.Wait(1);
        visitor.Expect(bot.IsMagnete() && bot.GetNode().Up().y < 0, "the bot drives on under its island");
        visitor.Look();

        // Both values are taken before the shot, as the checks compare against them. Aiming almost
        // straight down makes the rocket burst close to the tank, so one shot tests the crater and
        // the throw together.
        const float area = GroundArea();
        const float height = node.Position().y;
        visitor.AimAndLetGo({0.2f, -1});
        visitor.Wait(0.25f);
        visitor.Expect(GroundArea() < area, "the rocket digs a crater");
        visitor.Expect(node.Position().y > height + 1, "the blast throws the vehicle");
    };
}

} // namespace demos
