/*
 * Runs the physics engine through small scenes: ground polygons, balls, bullets and triggers are
 * built by the fixture's helpers, stepped by whole frames, and judged by positions, casts and
 * counted contact events. Expected values follow from the fixture's gravity of 20 units per second
 * squared and from 60 steps to the second. Ground has a layer of its own, so queries can be masked
 * to it.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

#include <deque>

namespace engine {
namespace {

// The first argument is evaluated again for the failure text, so it must be an expression without
// side effects.
#define EXPECT_AT(actual, x, y, tolerance)                                                                   \
    EXPECT_LE(Distance(actual, Vec2(x, y)), tolerance) << "it is " << (actual)[0] << ", " << (actual)[1]

constexpr int groundLayer = 3;

class PhysicsTest : public test::EngineTest {
protected:
    // Holds references only. The scene owns the node and its components, so a Ball must not be
    // used once its node is destroyed.
    struct Ball {
        Node& node;
        RigidBody& body;
        Collider& collider;
    };

    PhysicsTest() { physics.SetGravity({0, -20}); }

    /// Unless told otherwise, a slab whose top is the x axis from -10 to 10.
    PolygonCollider& AddGround(std::vector<Vec2> outline = {{-10, -6}, {10, -6}, {10, 0}, {-10, 0}}) {
        Node& node = SceneRoot().AddChild("ground");
        node.SetLayer(groundLayer);
        PolygonCollider& collider = node.Add<PolygonCollider>();
        collider.SetPath(std::move(outline));
        return collider;
    }

    Ball AddBall(Vec2 position, const RigidBodyDef& def = {}, float radius = 0.5f) {
        Node& node = SceneRoot().AddChild("ball").SetLocalPosition(position);
        RigidBody& body = node.Add<RigidBody>(def);
        // Braced initialisers are evaluated left to right, so the collider is added when the body
        // is already on the node.
        return {node, body, node.Add<CircleCollider>(radius)};
    }

    Ball AddBullet(Vec2 position, Vec2 velocity) {
        const Ball bullet = AddBall(position, {.gravityScale = 0, .isBullet = true}, 0.2f);
        // An impulse equals the change of velocity only for a mass of 1, so this relies on the
        // default mass.
        bullet.body.AddImpulse(velocity);
        return bullet;
    }

    template <typename... Args>
    const int& Count(Event<Args...>& event) {
        int& count = counts.emplace_back();
        event.Subscribe(owner, [&count](Args...) { ++count; });
        return count;
    }

    Physics& physics = Physics::Instance();
    // A deque, because emplace_back leaves references to its elements valid. The handlers and the
    // callers of Count both keep such references.
    std::deque<int> counts;
};

TEST_F(PhysicsTest, ABodyLandsOnceAndFallsWhenItsGroundIsDugAway) {
    PolygonCollider& ground = AddGround();
    const Ball ball = AddBall({0, 3});
    const int& enters = Count(ball.collider.onCollisionEnter);
    const int& groundEnters = Count(ground.onCollisionEnter);
    const int& exits = Count(ball.collider.onCollisionExit);
    RunSeconds(3);
    EXPECT_AT(ball.node.Position(), 0, 0.5f, 0.03f);

    // The new outline still carries the ball at x = 0, so the contact must survive the swap with
    // neither an exit nor a second enter.
    ground.SetPath({{-5, -6}, {10, -6}, {10, 0}, {-5, 0}});
    RunFrames(2);
    EXPECT_EQ(std::tuple(enters, groundEnters, exits), std::tuple(1, 1, 0));

    // Now the ground begins at x = 5 and the ball falls freely, about 20 / 2 = 10 units in the
    // second that follows.
    ground.SetPath({{5, -6}, {10, -6}, {10, 0}, {5, 0}});
    RunSeconds(1);
    EXPECT_LT(ball.node.Position().y, -5);
    EXPECT_EQ(exits, 1);
}

TEST_F(PhysicsTest, ImpulsesGoByMassAndByTheInertiaOfADisc) {
    const Ball ball = AddBall({0, 0}, {.mass = 2, .gravityScale = 0, .angularDrag = 0}, 2);
    // 6 / 2 gives 3 units per second, so x = 3 after 60 frames. The disc's inertia is 2 * 2² / 2 =
    // 4, so 2 pi / 4 turns it by a quarter circle in that second.
    ball.body.AddImpulse({6, 0});
    ball.body.AddAngularImpulse(2 * pi);
    RunFrames(60);
    EXPECT_AT(ball.node.Position(), 3, 0, 1e-3f);
    EXPECT_NEAR(ball.node.Rotation(), 90, 0.1f);

    // Becoming static must drop the old velocity, and the impulse given meanwhile must not be
    // saved up. Otherwise the ball would leave x = 3 once it is dynamic again.
    ball.body.SetType(BodyType::Static);
    ball.body.AddImpulse({6, 0});
    RunFrames(5);
    ball.body.SetType(BodyType::Dynamic);
    RunFrames(5);
    EXPECT_AT(ball.node.Position(), 3, 0, 1e-3f);
}

TEST_F(PhysicsTest, BodiesAndQueriesFollowTheirNodes) {
    Node& ground = AddGround().GetNode();
    const Ball ball = AddBall({50, 50});
    RunFrames(2);
    // Mirrored and doubled, the ground reaches from x = -20 to 20 with its top at 10. The ray at x
    // = 15 would miss the unscaled slab, and it must hit before another frame has run.
    ground.SetLocalPosition({0, 10}).SetLocalScale({-2, 1});
    EXPECT_AT(physics.Raycast({15, 20}, {0, -1}, infinity).value().point, 15, 10, 1e-4f);

    ball.node.SetLocalPosition({15, 11}).SetLocalRotation(40);
    RunSeconds(1);
    EXPECT_AT(ball.node.Position(), 15, 10.5f, 0.03f);
    EXPECT_NEAR(ball.node.Rotation(), 40, 0.5f);
}

TEST_F(PhysicsTest, AProjectileThatStartsInsideGroundHitsItThereInItsFirstStep) {
    AddGround();
    const Ball bullet = AddBullet({2, -0.8f}, {0, -30});
    std::vector<Vec2> normals;
    bullet.collider.onCollisionEnter.Subscribe(owner, [&](const Collision& hit) {
        // The contact is put on the nearest surface, straight above the start, and is reported
        // while the bullet still stands at its starting point.
        EXPECT_AT(hit.point, 2, 0, 1e-4f);
        EXPECT_AT(bullet.node.Position(), 2, -0.8f, 1e-4f);
        normals.push_back(hit.normal);
        bullet.body.SetVelocity(Reflect(bullet.body.Velocity(), hit.normal));
    });
    RunFrames(1);
    ASSERT_EQ(normals.size(), 1u);
    EXPECT_AT(normals[0], 0, 1, 1e-4f);

    // Ten frames at 30 units per second are 5 units, so the bullet reaches about 4.2. It must
    // leave the ground without a second hit and without losing time.
    RunFrames(10);
    EXPECT_EQ(normals.size(), 1u);
    EXPECT_GT(bullet.node.Position().y, 4);
}

TEST_F(PhysicsTest, NoBodyStaysInsideGroundEvenWherePiecesOverlap) {
    AddGround();
    // The slabs overlap between y = -0.5 and 0, and the ball starts in both. The shortest way out
    // of either one leads deeper into the other.
    AddGround({{-10, -0.5f}, {10, -0.5f}, {10, 6}, {-10, 6}});
    const Ball ball = AddBall({0, -0.3f});
    RunSeconds(1);
    // The probe is 0.1 smaller than the ball, which leaves room for the slight sinking of a
    // resting contact.
    EXPECT_TRUE(physics.OverlapCircle(ball.node.Position(), 0.4f, MaskOf(groundLayer)).empty());
}

TEST_F(PhysicsTest, AnyOutlineIsSafe) {
    // In turn: no points, too few, a tiny triangle, an outline that crosses itself, and a sound
    // slab with a doubled point and extra points along its top. The last one must carry the ball,
    // which the final check relies on.
    const std::vector<Vec2> outlines[] = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {0.001f, 0}, {0, 0.001f}},
        {{-4, 0}, {4, -2}, {4, 0}, {-4, -2}},
        {{-4, 0}, {-4, -2}, {4, -2}, {4, 0}, {4, 0}, {3.999f, 0}, {-3.999f, 0}},
    };
    PolygonCollider& ground = AddGround();
    const Ball ball = AddBall({0, 1});
    for (const std::vector<Vec2>& outline : outlines) {
        ground.SetPath(outline);
        ball.node.SetPosition({0, 1});
        ball.body.SetVelocity({0, 0});
        ball.body.SetAngularVelocity(0);
        RunSeconds(0.5f);
        // The result does not matter here; the cast only has to return on such an outline.
        physics.CircleCast({0, 0}, 1, {0, -1}, infinity);
    }
    EXPECT_AT(ball.node.Position(), 0, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AFastProjectileStopsWhereItStrikesASliver) {
    AddGround({{0, -9}, {0.05f, -9}, {0.05f, 9}, {0, 9}});
    // Each step covers 70 / 60, about 1.17 units, along either axis, over twenty times the
    // sliver's width. The bullet must stop where its edge touches x = 0, with its centre at -0.2,
    // and not at the end of the step.
    const Ball bullet = AddBullet({-5, -5}, {70, 70});
    const int& hits = Count(bullet.collider.onCollisionEnter);
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 1));
    EXPECT_AT(bullet.node.Position(), -0.2f, -0.2f, 0.03f);
}

TEST_F(PhysicsTest, ABouncingProjectileReportsEveryBounceInsideOneIsland) {
    // A slot so narrow that each bounce comes in the step after the last.
    AddGround({{-9, -90}, {9, -90}, {9, 0}, {0.3f, 0}, {0.3f, -80}, {-0.3f, -80}, {-0.3f, 0}, {-9, 0}});
    // The slot is 0.6 wide and the bullet 0.4, so its centre has 0.2 to move in, while a step at
    // 30 units per second covers 0.5. Hence one bounce in each of the ten frames.
    Vec2 velocity{30, -5};
    const Ball bullet = AddBullet({0, -1}, velocity);
    int bounces = 0;
    bullet.collider.onCollisionEnter.Subscribe(owner, [&](const Collision& hit) {
        // A normal must face the incoming motion. The velocity is tracked here rather than read
        // back from the body, so the check does not depend on what the solver did to it.
        EXPECT_LT(Dot(velocity, hit.normal), 0);
        velocity = Reflect(velocity, hit.normal);
        bullet.body.SetVelocity(velocity);
        ++bounces;
    });
    RunFrames(10);
    EXPECT_EQ(bounces, 10);
}

TEST_F(PhysicsTest, TriggersSeeStaticBodiesAndCastsPassThroughThem) {
    Collider& zone =
        SceneRoot().AddChild("zone").Add<BoxCollider>(Vec2{4, 4}, ColliderDef{.isTrigger = true});
    // The bounding boxes overlap but the shapes do not: the zone's corner at (2, 2) is about 0.57
    // from the centre, more than the radius of 0.5.
    const Ball vehicle = AddBall({2.4f, 2.4f}, {.type = BodyType::Static});
    const int& enters = Count(zone.onTriggerEnter);
    const int& stays = Count(zone.onTriggerStay);
    const int& exits = Count(vehicle.collider.onTriggerExit);
    RunFrames(1);
    EXPECT_EQ(enters, 0);

    // The ball now reaches in to x = 1.9. Of the three frames the first gives the enter and the
    // other two a stay each.
    vehicle.node.SetPosition({2.4f, 0});
    RunFrames(3);
    EXPECT_EQ(physics.Raycast({-9, 0}, {1, 0}, infinity).value().collider, &vehicle.collider);
    vehicle.node.SetPosition({3, 0});
    RunFrames(2);
    EXPECT_EQ(std::tuple(enters, stays, exits), std::tuple(1, 2, 1));
}

TEST_F(PhysicsTest, AStaticBodyThatIsMovedPushesARestingBall) {
    AddGround();
    const Ball ball = AddBall({0, 0.5f});
    const Ball vehicle = AddBall({-3, 0.5f}, {.type = BodyType::Static});
    RunSeconds(3);
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps of 8 / 60 add up to 4 units, from x = -3 to 1. The ball, one diameter
        // ahead, must end near 2 and carry real speed, not merely be shifted aside.
        vehicle.node.SetPosition(vehicle.node.Position() + Vec2{8 * Time::step, 0});
        RunFrames(1);
    }
    EXPECT_AT(vehicle.node.Position(), 1, 0.5f, 1e-3f);
    EXPECT_GT(ball.node.Position().x, 1.9f);
    EXPECT_GT(ball.body.Velocity().x, 4);
}

TEST_F(PhysicsTest, CastsFindTheFirstSurfaceOrTheNearestOneWhenTheyStartInOverlap) {
    AddGround();
    AddBall({20, 0}, {.type = BodyType::Static}, 1);
    const float diagonal = std::sqrt(0.5f);
    // A radius of 0 makes a ray, and directions need not have unit length. On the corner the
    // centre is 0.6 to the side, so it stops 0.8 above and has travelled 5 - 0.8 = 4.2. A cast
    // that starts in overlap reports distance 0 and the nearest surface whatever its direction:
    // from y = -4 the bottom at -6 is nearer than the top at 0. The null collider is not compared.
    const struct {
        const char* name;
        Vec2 origin;
        float radius;
        Vec2 direction;
        CastHit expected;
    } cases[] = {
        {"ray", {-3, 4}, 0, {3, -4}, {nullptr, {0, 0}, {0, 1}, 5}},
        {"circle on a face", {1, 900}, 1, {0, -1}, {nullptr, {1, 0}, {0, 1}, 899}},
        {"circle on a corner", {10.6f, 5}, 1, {0, -1}, {nullptr, {10, 0}, {0.6f, 0.8f}, 4.2f}},
        {"the nearer of two", {30, 0}, 0.5f, {-1, 0}, {nullptr, {21, 0}, {1, 0}, 8.5f}},
        {"overlap, heading away", {1, 0.5f}, 1, {0, 1}, {nullptr, {1, 0}, {0, 1}, 0}},
        {"overlap at a corner", {10.5f, 0.5f}, 1, {0, -1}, {nullptr, {10, 0}, {diagonal, diagonal}, 0}},
        {"deep inside", {1, -4}, 0, {0, 1}, {nullptr, {1, -6}, {0, -1}, 0}},
        {"on the surface", {1, 0}, 1, {0, -1}, {nullptr, {1, 0}, {0, 1}, 0}},
    };
    for (const auto& [name, origin, radius, direction, expected] : cases) {
        SCOPED_TRACE(name);
        const CastHit hit = physics.CircleCast(origin, radius, direction, infinity).value();
        EXPECT_AT(hit.point, expected.point.x, expected.point.y, 1e-3f);
        EXPECT_AT(hit.normal, expected.normal.x, expected.normal.y, 1e-3f);
        EXPECT_NEAR(hit.distance, expected.distance, 1e-3f);
    }
    EXPECT_FALSE(physics.Raycast({0, 5}, {0, -1}, 4.9f));
    EXPECT_FALSE(physics.Raycast({0, 5}, {0, 1}, infinity));
    EXPECT_FALSE(physics.Raycast({20, 5}, {0, -1}, infinity, MaskOf(groundLayer)));
}

TEST_F(PhysicsTest, CastsAgreeWithSmallStepsOnAJaggedOutline) {
    RandomGenerator random(7);
    std::vector<Vec2> star;
    for (int i = 0; i < 40; ++i)
        star.push_back(DirectionOf(i * 9.f) * random.Float(2, 8));
    AddGround(star);
    for (int i = 0; i < 200; ++i) {
        // The star reaches at most 8 from its centre and the circle is at most 1.5 wide in radius,
        // so a cast from 10 away cannot start in overlap.
        const Vec2 origin = DirectionOf(random.Float(0, 360)) * 10.f;
        const Vec2 direction = Rotated(Normalized(-origin), random.Float(-70, 70));
        const float radius = random.Float(0.1f, 1.5f);
        float stepped = 0;
        // Overlap tests every 0.01 units serve as the reference for the exact cast. A miss counts
        // as 20 on both sides.
        while (stepped < 20 && physics.OverlapCircle(origin + direction * stepped, radius).empty())
            stepped += 0.01f;
        const auto hit = physics.CircleCast(origin, radius, direction, 20);
        EXPECT_NEAR(hit ? hit->distance : 20, stepped, 0.02f);
    }
}

TEST_F(PhysicsTest, WaitingContactsOfAPooledBodyAreDroppedButBothSidesOfOneAreTold) {
    AddGround();
    // A second slab in the same place gives the first bullet two contacts at once. Its handler
    // switches it off at the first, so the second must be dropped.
    AddGround();
    const Ball bullets[] = {AddBullet({0, 1}, {0, -30}), AddBullet({-2, 9}, {30, 0}),
                            AddBullet({2, 9}, {-30, 0})};
    std::vector<int> hits(3);
    for (int i = 0; i < 3; ++i)
        bullets[i].collider.onCollisionEnter.Subscribe(owner, [&, i](const Collision&) {
            ++hits[i];
            bullets[i].node.SetActive(false);
        });
    RunFrames(20);
    EXPECT_EQ(hits, (std::vector{1, 1, 1}));
    EXPECT_TRUE(physics.OverlapCircle({0, 9}, 2).empty());

    // Switched on again, the bullet must report a fresh hit; no contact may be remembered from
    // before.
    bullets[0].node.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(hits[0], 2);
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItHit) {
    Collider& ground = AddGround();
    // Both balls land in the same step. The first handler destroys the ground, so the other ball's
    // waiting contact must be dropped and both balls must fall on.
    const Ball balls[] = {AddBall({0, 1}), AddBall({3, 1})};
    int hits = 0;
    for (const Ball& ball : balls)
        ball.collider.onCollisionEnter.Subscribe(owner, [&](const Collision&) {
            ++hits;
            ground.GetNode().Destroy();
        });
    RunSeconds(2);
    EXPECT_EQ(hits, 1);
    EXPECT_LT(balls[1].node.Position().y, -9);
}

TEST_F(PhysicsTest, AColliderOnAChildReportsToThatChild) {
    AddGround();
    const Ball bullet = AddBullet({0, 5}, {0, -10});
    // The child has no body of its own, so its circle moves with the bullet's. It reaches 1 + 0.2
    // = 1.2 below the centre, which is where the bullet comes to rest.
    Collider& nose = bullet.node.AddChild("nose").SetLocalPosition({0, -1}).Add<CircleCollider>(0.2f);
    const int& noseHits = Count(nose.onCollisionEnter);
    const int& ownHits = Count(bullet.collider.onCollisionEnter);
    RunSeconds(1);
    EXPECT_EQ(std::pair(noseHits, ownHits), std::pair(1, 0));
    EXPECT_AT(bullet.node.Position(), 0, 1.2f, 0.03f);
}

TEST_F(PhysicsTest, RisingWaterStopsOnlyTheLayersThatMeetIt) {
    constexpr int waterLayer = 4, rocketLayer = 7;
    physics.SetLayersCollide(waterLayer, 0, false);
    Node& water = SceneRoot().AddChild("water");
    water.SetLayer(waterLayer);
    // The box is 400 high and shifted down by 200, so the surface lies at the node's own height.
    water.Add<BoxCollider>(Vec2{4000, 400}, ColliderDef{}, Vec2{0, -200});
    const Ball vehicle = AddBall({0, 1});
    // One rocket starts far from the water's centre and above it, the other already 3 units under,
    // where it must splash in its first step.
    const Ball rockets[] = {AddBullet({1500, 9}, {0, -60}), AddBullet({9, -3}, {0, -60})};
    for (const Ball& rocket : rockets)
        rocket.node.SetLayer(rocketLayer);
    const int& farSplashes = Count(rockets[0].collider.onCollisionEnter);
    const int& deepSplashes = Count(rockets[1].collider.onCollisionEnter);
    RunFrames(1);
    EXPECT_EQ(deepSplashes, 1);

    // The surface rises towards the falling rocket, which stops one radius above it at 2.2. The
    // vehicle stays on its default layer and sinks through.
    water.SetPosition({0, 2});
    RunSeconds(1);
    EXPECT_EQ(farSplashes, 1);
    EXPECT_NEAR(rockets[0].node.Position().y, 2.2f, 0.03f);
    EXPECT_LT(vehicle.node.Position().y, -5);
}

TEST_F(PhysicsTest, IgnoringAndLayerChangesTakeEffectOnBodiesThatAlreadyTouch) {
    Collider& ground = AddGround();
    physics.SetLayersCollide(5, groundLayer, false);
    const Ball balls[] = {AddBall({-3, 0.5f}), AddBall({0, 0.5f}), AddBall({3, 0.5f})};
    physics.IgnoreCollision(balls[2].collider, ground);
    // The arguments are swapped on purpose: a pair is the same pair in either order, so this
    // undoes the line before.
    physics.IgnoreCollision(ground, balls[2].collider, false);
    // Lets the balls settle into contact first. The changes that follow must break contacts that
    // already exist, not only prevent new ones.
    RunFrames(5);
    physics.IgnoreCollision(ground, balls[0].collider);
    balls[1].node.SetLayer(5);
    RunSeconds(0.5f);
    EXPECT_LT(balls[0].node.Position().y, -1);
    EXPECT_LT(balls[1].node.Position().y, -1);
    EXPECT_GT(balls[2].node.Position().y, 0.45f);
}

} // namespace
} // namespace engine
