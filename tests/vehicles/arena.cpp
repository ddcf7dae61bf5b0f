/*
 * Builds a small playable world for the vehicle tests: water, terrain tools, effect and projectile
 * pools, and a player vehicle fitted with fixed parts. Tests add islands and bots, call Start to
 * place the player, then push finger events or launch rockets and let frames run. The fire manager
 * gets the arena as its damage handler, so a blast reaches SetExplosionDamage, which logs it,
 * relists the living vehicles and passes the projectile to damageHandler. The damage rules look
 * victims up in that same list.
 */
#include "vehicles/arena.h"

#include "engine/platform/input.h"
#include "engine/ui/kit.h"
#include "match/modes/game_mode_solo.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/part_templates.h"
#include "scenes/vehicles/projectiles.h"
#include "scenes/vehicles/vehicle_tree.h"
#include "scenes/world/water.h"
#include "shell/effects/fx_pool.h"
#include "shell/setup_controller.h"
#include "vehicles/joysticks.h"
#include "vehicles/skills/bot_skill_fabric.h"

namespace game {
namespace {

using Phase = engine::PointerEvent::Phase;

// Gives a bot a skill kit of its own and no will: its steering input is zero, and the battle,
// skill and death hooks do nothing.
class IdleController : public Controller, private IBotSkillManager {
public:
    IdleController(const VehicleTree& tree, IFireManager& fireManager)
        : Controller(tree.controller), kit(fireManager, *this, tree.vehicle.shieldMono, true) {}

    BotSkillFabric kit;

private:
    void OnDie() override {}
    void SetBotsSetups(int, const LeagueBotSetup&) override {}
    float GetInput(bool) override { return 0; }
    void RequiestUseSkill(ISkillBattleController&, SkillType) override {}
    void OnBattleStart() override {}
};

/// Every vehicle in a blast but the shooter takes the shot's whole damage.
class FullDamageRules : public GameModeSolo {
public:
    explicit FullDamageRules(const VehicleList& onField) : GameModeSolo({}, {}), onField(onField) {}

    // A shot of 28 takes 28 from another vehicle however the two unnamed floats turn out, and 0
    // from the shooter, who is known by an equal playerInfo. i must be a valid index into onField
    // at the time of the blast.
    float CalculateDamage(const IProjectile& rocket, float, float, int i) const override {
        const FireInfo& shot = rocket.GetFireInfo();
        return shot.playerInfo == onField[i]->playerInfo ? 0 : shot.dmg;
    }

private:
    const VehicleList& onField;
};

PoolContainer& ReadyPools(Node& parent) {
    PoolContainer& pools = BuildProjectilePools(parent);
    pools.Init();
    return pools;
}

void Fill(CarItem& item, CarPartTemplate part, StatTable stats) {
    item.carPart = std::move(part);
    item.stats = std::move(stats);
    item.SetStatToPart();
}

} // namespace

// Members are built in the order the class declares them, and later ones lean on earlier ones:
// fireManager needs effects, digging, pools and car. The callbacks capture this before water and
// effects exist, which works because their lambdas read those members when called, not when made.
Arena::Arena()
    : tuning(LoadGlobalStats()),
      callbacks(Callbacks()), hud{.updatePlayerAmmo = [](int) {}, .updatePlayerCharge = [](float) {}},
      ads{.SubscribeOnAdClosed = [](const engine::Object&, auto) {}},
      world(engine::SceneRoot().AddChild("world")),
      water(BuildWater(world, LoadWorlds().front().water, waterLevel)), digging(BuildDigging(world)),
      effects(BuildFxPools(world)), pools(ReadyPools(world)),
      player(BuildPlayerVehicle(world, engine::kit::Screen(engine::SceneRoot(), "hud", 0))),
      car(player.vehicle), fireManager(effects, digging.shovel, *this, pools.poolsCollection, car.GetNode()),
      grounds(tuning, fireManager), locator(grounds) {
    world.Add<SetupController>([](JoysticMode) {});
    // damageHandler and these rules both refer to the one onField object, so the list has to be
    // refilled in place, not swapped for another.
    damageHandler.gameMode = &world.Add<FullDamageRules>(onField);
    damageHandler.FieldPlayers = &onField;
    SetUpPhysics();
    AddWaterCollider(water);

    using enum StatType;
    // Tests count on these numbers: 100 health lets hit points read as percent, 3 is the capacity
    // without a booster, and 28 damage becomes 42 with a bonus of one half.
    Fill(body, MakeBodyTemplate("scout"), {{Health, 100}, {BulletCapacity, 3}, {ReloadSpeed, 0.66f}});
    Fill(wheel, MakeWheelTemplate("roller"), {{Speed, 14}});
    Fill(canon, MakeCanonTemplate("popper"), {{Damage, 28}, {FireDistance, 30}});
    paint.colorSet = {Color::Hex(0x2f8cff), Color::Hex(0xffc531), {}};

    PlayerSkillContainer& skills = player.skills;
    skills.Init(fireManager, ads, *this, *this);
    VehicleServices services =
        Services(skills.invulController, *skills.loader, *skills.skillBattleController);
    services.uiCallbacks = &hud;
    services.missileManager = this;
    services.boostStatManager = &boosts;
    services.buffController = &playerBuffs;
    car.Init(services);
    for (ItemType type : engine::EnumValues<ItemType>())
        car.customizer.SetCarPart(services.getRandomPart(type));
}

PlayerCallbacks Arena::Callbacks() {
    return {.alerCallbacks = alerts,
            .onDie = [this](Vehicle&) { ++deaths; },
            .getNearestVehicle = [this](Vehicle&, bool) { return enemy; },
            .getWaterHeight = [this](float y) { return y - water.Position().y; },
            .getFx = [this](FXType type) { return std::ref(effects.GetFromPool(type)); }};
}

VehicleServices Arena::Services(InvulnerabilityController& invul, IProjectileLoader& loader,
                                ISkillBattleController& skills) {
    // Indexed by the value of ItemType, so the order matters. It also means that getRandomPart
    // returns a fixed item for a type, and the car is the same in every run.
    const std::array<ShopItem*, 4> items{&body, &wheel, &canon, &paint};
    return {.globalStats = tuning,
            .callbacks = callbacks,
            .getRandomPart = [items](ItemType type) -> ShopItem& { return *items[static_cast<int>(type)]; },
            .upgradePart = [](CarPart&, CarItem&, int) {},
            .invulController = invul,
            .loader = loader,
            .skillBattleController = skills,
            .upgradeTreeStatManager = *this};
}

Ground& Arena::AddIsland(std::vector<Vec2> outline, bool canBeDug) {
    return BuildIsland(world, {.outline = std::move(outline),
                               .fill = "worlds/meadow/fill",
                               .edge = "worlds/meadow/edge",
                               .canBeDug = canBeDug});
}

Ground& Arena::AddOval(Vec2 centre, Vec2 radii, bool canBeDug) {
    std::vector<Vec2> outline;
    // Steps of 6 degrees give 60 points. The radii scale the two axes separately, so {20, 8} makes
    // an oval 40 wide and 16 high.
    for (float angle = 0; angle < 360; angle += 6)
        outline.push_back(centre + radii * DirectionOf(angle));
    return AddIsland(outline, canBeDug);
}

Vehicle& Arena::AddTarget(Vec2 at) {
    const VehicleTree tree = BuildVehicleTree(world, false);
    auto& controller = tree.node.Add<IdleController>(tree, fireManager);
    auto& bot = tree.node.Add<Vehicle>(tree.vehicle, &controller);
    bot.Init(Services(controller.kit.invulController, controller.kit.loader,
                      controller.kit.skillBattleController));
    bot.OnLevelInit(at, water, "Target", "1");
    bot.StartMove(true);
    return bot;
}

void Arena::Start(Vec2 at) {
    car.OnReset();
    car.OnLevelInit(at, water);
    car.StartMove(true);
    RunSeconds(0.5f);
}

FixedJoystick& Arena::StickOf(Stick stick) const {
    const PlayerControls& controls = player.controller.controls;
    if (stick == Stick::Gun)
        return controls.gunJoystick;
    return stick == Stick::Move ? controls.moveJoystick2 : controls.moveJoystick;
}

void Arena::Hold(Stick stick, Vec2 direction) {
    const FixedJoystick& widget = StickOf(stick);
    // The stick's own number serves as the finger, so driving and aiming can be held at the same
    // time without mixing their events.
    const int finger = static_cast<int>(stick);
    engine::Input& input = engine::Input::Instance();
    if (!widget.IsHeld())
        input.Push(engine::PointerEvent{Phase::Down, finger, widget.ScreenPointFor({0, 0})});
    input.Push(engine::PointerEvent{Phase::Move, finger, widget.ScreenPointFor(direction)});
}

void Arena::Release(Stick stick) {
    const FixedJoystick& widget = StickOf(stick);
    engine::Input::Instance().Push(
        engine::PointerEvent{Phase::Up, static_cast<int>(stick), widget.ScreenPointFor(widget.Direction())});
}

void Arena::Shoot(float angle) {
    Hold(Stick::Gun, DirectionOf(angle));
    RunFrames(2);
    Release(Stick::Gun);
    RunFrames(1);
}

// Fires in the player's name, so the damage rules spare the car. The damage is 10 whatever canon
// is fitted.
void Arena::Launch(ProjectileType type, Vec2 from, Vec2 impulse) {
    IProjectileLoader& loader = *player.skills.loader;
    loader.projectileType = type;
    const PlayerInfoPtr& shooter = car.playerInfo;
    loader.Fire({from,
                 world,
                 {.playerInfo = shooter, .dir = impulse, .dmg = 10},
                 shooter->colorSet,
                 shooter->ignoreCols});
}

int Arena::InFlight() const {
    int count = 0;
    for (const auto& [type, pool] : pools.poolsCollection)
        count += pool->InFlightCount();
    return count;
}

void Arena::SetExplosionDamage(IProjectile& projectile) {
    blasts.push_back(
        {projectile.GetProjectileType(), projectile.Transform().Position(), projectile.GetFireInfo()});
    // Rebuilt for every blast, before the damage is worked out, so that vehicles which died, were
    // switched off or joined since the last one are counted rightly.
    onField.clear();
    for (Vehicle* vehicle : world.GetInChildren<Vehicle>())
        if (vehicle->IsActive() && !vehicle->IsDead())
            onField.emplace_back(vehicle);
    damageHandler.SetExplosionDamage(projectile);
}

} // namespace game
