/*
 * Fires rockets of the various types and checks where they fly, what they hit, how much they hurt
 * and whether they return to their pools. Shots start either from the player's gun, through the
 * stick or the controller, or from a direct launch with a chosen place and impulse. The arena
 * records the blasts, and most checks wait until nothing is in flight before they read that list.
 * Rockets are pooled and reused, so several tests look for state that one shot could leave to the
 * next.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/vehicles/aim_arc.h"
#include "vehicles/arena.h"
#include "vehicles/weapons/rocket.h"

namespace game {
namespace {

using enum ProjectileType;

// The types that the loops below launch directly. MiniFragRocket is not among them and matters
// only for the damage of the frag rocket.
constexpr ProjectileType gunTypes[] = {SimpleRocket, BigRocket,  TripleRocket,
                                       BounceRocket, FragRocket, ChaosRocket};

class Weapons : public Arena {
protected:
    /// The player stands at x = 0 on ground at y = 0.
    Weapons() {
        // The slab is only 0.4 thick, so a rocket that moves farther than that in one step would
        // be past it unless the way between is tested too.
        AddIsland({{-70, 0}, {70, 0}, {70, -0.4f}, {-70, -0.4f}}, false);
        Start({0, 1.2f});
    }

    // Pooled rockets stay in the scene while disabled, so only the enabled ones count as flying.
    std::vector<Rocket*> Flying() const {
        std::vector<Rocket*> rockets = engine::SceneRoot().GetInChildren<Rocket>();
        std::erase_if(rockets, [](const Rocket* rocket) { return !rocket->IsEnabled(); });
        return rockets;
    }

    // Gives false if something is still in flight when the limit of 20 runs out, so callers must
    // assert the result before they trust the blasts.
    bool AllReturn() {
        return RunUntil([&] { return InFlight() == 0; }, 20);
    }

    // Bound before the constructor's body calls Start, so Start must leave this gun in place and
    // not replace it.
    TankGun& gun = player.controller.tankGun;
};

TEST_F(Weapons, AFullBarGivesExactlyItsChargesAndRefillsOneByOne) {
    for (int charges = 0; charges <= 9; ++charges) {
        // The half on top must not count as a charge: 0.5 gives no shot and 9.5 gives nine. The
        // new value sits in the body's template until the customizer applies it on the next line.
        body.UpdateStats(StatType::BulletCapacity, charges + 0.5f);
        car.customizer.UpdateStatsDebug();
        int shots = 0;
        while (gun.Fire())
            ++shots;
        EXPECT_EQ(shots, charges);
        fireManager.OnReset();
    }
    // The last round left the gun empty. One charge has to come back between 1.45 and 1.55 seconds
    // later.
    RunSeconds(1.45f);
    EXPECT_FALSE(gun.CanFire());
    RunSeconds(0.1f);
    EXPECT_TRUE(gun.CanFire());
}

TEST_F(Weapons, DoubleFireIsOneShotOfTwoRocketsWithTheSameCritAndSkin) {
    // With the car's own 0.1 this brings the crit chance to 1, so the roll cannot fail and both
    // rockets must show 28 * 1.2 = 33.6.
    treeBonuses[StatType::CritChance] = 0.9f;
    car.CreateStats();
    skin = MissleSkinType::_4;
    gun.DoubleFire = true;
    int reported = 0;
    // Listeners hear of one shot, although two rockets leave the gun.
    player.skills.loader->OnFire.Subscribe(owner, [&](ProjectileType) { ++reported; });
    Shoot(45);

    const std::vector<Rocket*> pair = Flying();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(Distance(pair[0]->Transform().Position(), pair[1]->Transform().Position()), 1, 0.01f);
    for (const Rocket* rocket : pair) {
        EXPECT_FLOAT_EQ(rocket->GetFireInfo().dmg, 28 * 1.2f);
        EXPECT_TRUE(rocket->Transform().Find("skin_4")->IsActiveInHierarchy());
    }
    EXPECT_EQ(reported, 1);
}

TEST_F(Weapons, ARocketFollowsTheAimDotsAndCarriesAboutFortyUnits) {
    Hold(Stick::Gun, DirectionOf(15));
    RunFrames(2);
    // Read while the stick is still held, since releasing it fires and ends the aiming.
    const Vec2 lastDot = player.controller.controls.fireIndicator.Get<AimArc>()->Points().back();
    Release(Stick::Gun);
    RunFrames(1);
    const Node& rocket = Flying().at(0)->Transform();
    float nearest = engine::infinity;
    ASSERT_TRUE(RunUntil([&] {
        // Updated before the blast is checked, so the closest approach is taken over the whole
        // flight.
        nearest = std::min(nearest, Distance(rocket.Position(), lastDot));
        return !blasts.empty();
    }));
    EXPECT_LT(nearest, 0.05f);
    EXPECT_NEAR(blasts[0].position.x, 42, 5);
}

TEST_F(Weapons, AShotStraightAtATargetHurtsItUpToTwentyUnitsAway) {
    for (float distance : {10, 15, 20}) {
        Vehicle& target = AddTarget({distance, 1});
        Shoot(0);
        ASSERT_TRUE(AllReturn());
        // A plain hit takes 28 from 100 and leaves 72; a crit leaves less, hence the upper bound.
        EXPECT_LE(target.CurrentStats().hp, 72) << distance;
        // Otherwise this target would stand in the way of the shot at the next, farther one.
        target.GetNode().Destroy();
    }
}

TEST_F(Weapons, NoRocketPassesThroughThinGroundAndAllComeBack) {
    for (ProjectileType type : gunTypes)
        for (float impulse : {30, 90})
            for (float angle = -165; angle < 0; angle += 25) {
                // Angles from -165 to -15 in steps of 25 make seven directions, so six types and
                // two impulses give 84 launches, each from a random height close above the ground.
                Launch(type, {25, Random().Float(0.3f, 3)}, DirectionOf(angle) * impulse);
                ASSERT_TRUE(RunUntil(
                    [&] {
                        // Looks at each frame for a rocket just under the slab. The band within 60
                        // of the middle leaves out those that fly past the ends at 70 and then
                        // drop.
                        for (const Rocket* rocket : Flying())
                            if (const Vec2 at = rocket->Transform().Position();
                                at.y < 0 && at.y > -2 && std::abs(at.x) < 60)
                                ADD_FAILURE() << NameOf(type) << " at " << angle << " got through";
                        return InFlight() == 0;
                    },
                    30));
            }
}

TEST_F(Weapons, ARocketFiredInsideGroundGoesOffThereAtOnce) {
    AddOval({0, 30}, {15, 8}, false);
    for (ProjectileType type : gunTypes) {
        blasts.clear();
        // The point lies well inside the oval: (3 / 15)^2 + (1 / 8)^2 is about 0.06, where 1 is
        // the edge. Despite the high impulse, the blast must come within one frame and within 0.1
        // of the start.
        Launch(type, {3, 31}, {90, 0});
        RunFrames(1);
        ASSERT_FALSE(blasts.empty()) << NameOf(type);
        EXPECT_LT(Distance(blasts[0].position, {3, 31}), 0.1f);
        EXPECT_TRUE(AllReturn());
    }
}

TEST_F(Weapons, EachTypeGivesItsBlastsAndDamage) {
    // The multipliers come from the manager's own data, so the expected damage follows a change of
    // balance. The 10 is the damage of a direct launch.
    const auto times = [&](ProjectileType type) {
        return fireManager.GetProjectileInfo(type).damageMultiplyer;
    };
    // Only the last blast's damage is compared. For the frag rocket that blast carries both
    // multipliers, its own and the small rocket's.
    const struct {
        ProjectileType type;
        std::size_t blasts;
        float lastDamage;
    } cases[] = {
        {SimpleRocket, 1, 10},
        {BigRocket, 1, 10 * times(BigRocket)},
        {TripleRocket, 3, 10 * times(TripleRocket)},
        {BounceRocket, 5, 10},
        {FragRocket, 6, 10 * times(FragRocket) * times(MiniFragRocket)},
    };
    for (const auto& each : cases) {
        blasts.clear();
        Launch(each.type, {30, 2}, {0, -8});
        ASSERT_TRUE(AllReturn());
        ASSERT_EQ(blasts.size(), each.blasts) << NameOf(each.type);
        EXPECT_FLOAT_EQ(blasts.back().shot.dmg, each.lastDamage) << NameOf(each.type);
    }

    // Launched high and upward, so that the rockets it splits into are still in the air when they
    // are counted. Its multiplier has been applied twice by then.
    Launch(ChaosRocket, {30, 100}, {0, 20});
    RunSeconds(3.5f);
    ASSERT_EQ(InFlight(SimpleRocket), 3);
    EXPECT_FLOAT_EQ(Flying().back()->GetFireInfo().dmg, 10 * times(ChaosRocket) * times(ChaosRocket));
}

TEST_F(Weapons, ARocketStillGoesOffAfterALongFall) {
    Launch(SimpleRocket, {30, 150}, {0, 0});
    ASSERT_TRUE(AllReturn());
    // The single blast shows that the rocket reached the ground and was not just taken back on the
    // way.
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(Weapons, WaterSwallowsARocketAndOneOnTheBallEndsAfterShovingIt) {
    // At x = 100 there is no ground, which ends at 70, so the rocket drops into the water. The
    // empty list checked further down covers this one too.
    Launch(BounceRocket, {100, waterLevel + 5}, {0, -30});
    RunSeconds(0.5f);
    EXPECT_EQ(InFlight(), 0);

    const auto addBall = [&](Vec2 at, engine::BodyType type) -> Node& {
        Node& ball = world.AddChild("ball").SetLocalPosition(at);
        ball.SetLayer(layers::ball);
        ball.Add<engine::RigidBody>(engine::RigidBodyDef{.type = type});
        ball.Add<engine::CircleCollider>(1.5f);
        return ball;
    };
    addBall({-30, 20}, engine::BodyType::Static);
    // Starts at rest 2.1 above the centre of a ball of radius 1.5, so it sinks onto the ball and
    // must end there without a blast.
    Launch(SimpleRocket, {-30, 22.1f}, {0, 0});
    EXPECT_TRUE(AllReturn());
    EXPECT_TRUE(blasts.empty());

    const Node& ball = addBall({10, 1.5f}, engine::BodyType::Dynamic);
    Shoot(0);
    RunSeconds(1);
    EXPECT_GT(ball.Position().x, 15);
}

TEST_F(Weapons, HolesAreDugNearThePlayerOnly) {
    std::vector<float> swept;
    fireManager.onGroundHit.Subscribe(owner, [&](Vec2, float radius) { swept.push_back(radius); });
    for (float x : {30, 60}) {
        AddOval({x, 20}, {8, 5});
        RunFrames(2);
        Launch(SimpleRocket, {x, 27}, {0, -30});
        ASSERT_TRUE(AllReturn());
        // The oval's top is at 20 + 5 = 25, so the probe is one unit deep. It finds a hole at x =
        // 30 and solid ground at x = 60, while the player stands at 0.
        EXPECT_EQ(engine::Physics::Instance().OverlapCircle({x, 24}, 0.1f).empty(), x < 50);
    }
    // Listeners are told of both hits, dug or not.
    EXPECT_EQ(swept.size(), 2u);
    EXPECT_EQ(blasts.size(), 2u);
}

TEST_F(Weapons, RocketsOfTwoSidesExplodeWhereTheyMeet) {
    Vehicle& bot = AddTarget({20, 1});
    RunSeconds(0.2f);
    // 160 degrees mirrors the player's 20, so equal shots cross halfway between 0 and 20, near x =
    // 10.
    bot.controller->tankGun.Rotate(160);
    gun.Rotate(20);
    bot.controller->Fire();
    player.controller.Fire();
    ASSERT_TRUE(AllReturn());
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_NEAR(blasts[0].position.x, 10, 1);
}

TEST_F(Weapons, EachTripleRocketForgetsItsOwnShooter) {
    Vehicle& bot = AddTarget({20, 1});
    IProjectileLoader& loader = *player.skills.loader;
    loader.projectileType = TripleRocket;
    // These rockets are told to ignore the bot's own colliders. After the reset they return to the
    // pool, and the next shooter's salvos may get the same objects.
    loader.Fire({{0, 9}, world, {.playerInfo = bot.playerInfo}, {}, bot.playerInfo->ignoreCols});
    Launch(TripleRocket, {0, 9}, {0, 0});
    fireManager.OnReset();

    // Three salvos of three rockets give nine blasts. Each has to go off on top of the bot, above
    // 1.5; one that still ignored it would explode on the ground at 0.
    for (int salvo = 0; salvo < 3; ++salvo)
        Launch(TripleRocket, bot.Position() + Vec2{0, 3}, {0, -30});
    ASSERT_TRUE(AllReturn());
    ASSERT_EQ(blasts.size(), 9u);
    for (const Blast& blast : blasts)
        EXPECT_GT(blast.position.y, 1.5f) << "it went through the bot";
}

TEST_F(Weapons, RocketsOutliveTheirShooterAndTheirTarget) {
    Vehicle& shooter = AddTarget({-20, 1});
    Vehicle& target = AddTarget({20, 1});
    RunSeconds(0.2f);
    shooter.controller->tankGun.Rotate(150);
    shooter.controller->Fire();
    for (ProjectileType type : gunTypes)
        Launch(type, {5, 3}, {20, 0});
    // Lets the rockets get under way before both vehicles are destroyed.
    RunFrames(5);
    // The target now remembers the shooter as its attacker, so that link has to survive the
    // destruction as well.
    target.GetDamageExplosion(shooter.playerInfo, {0, 10}, 1);
    shooter.GetNode().Destroy();
    target.GetNode().Destroy();
    ASSERT_TRUE(AllReturn());
    // The shooter's only rocket still finds its player's nickname after the shooter's node is
    // gone.
    EXPECT_EQ(
        std::ranges::count(blasts, "Target", [](const Blast& b) { return b.shot.playerInfo->nickname; }), 1);
}

TEST_F(Weapons, AnEmptyPoolGrowsAndTakesNothingBackTwice) {
    IProjectilePool& pool = *pools.poolsCollection.at(BigRocket);
    IProjectile& first = pool.Get();
    pool.Set(first);
    // If the second return were accepted, two launches would get the same rocket and fewer than
    // twenty would be flying.
    pool.Set(first);
    for (int i = 0; i < 20; ++i)
        Launch(BigRocket, {0, 20}, {0, 10});
    EXPECT_EQ(Flying().size(), 20u);
    fireManager.OnReset();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(Weapons, SpecialAmmunitionIsCountedDown) {
    IProjectileLoader& loader = *player.skills.loader;
    VehicleProjectileLoaderManager ammo(loader);
    const auto loads = [&](ProjectileType type) {
        // Going back to the default first keeps an earlier selection from passing for success; a
        // refused type leaves the default loaded.
        ammo.SelectDefaultProjectile();
        ammo.SelectProjectile(type);
        return loader.projectileType == type;
    };
    EXPECT_FALSE(loads(FragRocket));
    ammo.AddProjectile(FragRocket);
    ammo.AddProjectile(BigRocket);
    EXPECT_TRUE(loads(FragRocket));
    // The check above left the frag rocket loaded, so this shot spends the only one. Selecting a
    // type alone spends nothing.
    Shoot(80);
    EXPECT_FALSE(loads(FragRocket));
    EXPECT_TRUE(loads(BigRocket));
    ammo.OnReset();
    EXPECT_FALSE(loads(BigRocket));
}

} // namespace

} // namespace game
