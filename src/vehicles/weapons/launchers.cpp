/*
 * Turns one shot into projectiles in flight, in a way that depends on the loaded type. A launcher
 * takes a projectile from the fire manager, places it while it is still idle, and then fires it
 * with the shot's data, the shooter's colours and the colliders to ignore. Frag and chaos rockets
 * also subscribe to events of the rocket they have just fired, and send out further projectiles
 * from those callbacks. Such subscriptions last for one flight, because a rocket clears them when
 * it is reset for its pool.
 */
#include "vehicles/weapons/launchers.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "vehicles/weapons/rocket.h"

namespace game {
namespace {

/// The rockets of a triple shot, and the degrees between them.
constexpr int ammoCounts = 3;
// In degrees. The middle rocket keeps the aim, so a salvo spans 20 degrees.
constexpr float angleShift = 10;
constexpr float fragAngles[] = {-10, 0, 10, 20, 30};
/// Where the fragments start: this far above the contact, and this far out along its normal.
constexpr float fragLift = 1;
constexpr float fragClearance = 0.5f;
constexpr float childImpulse = 10;

} // namespace

// The layer is set at each launch because pooled projectiles are reused, and the last shooter may
// have been on the other side. Position and rotation have to be in place before `Fire`, which
// switches the body and collider on and adds the impulse.
IProjectile& ProjectileLauncher::Place(ProjectileType kind, const FireInfo& shot, Vec2 position,
                                       float rotation) {
    IProjectile& projectile = fireManager.GetProjectile(kind);
    Node& node = projectile.Transform();
    node.SetLayer(shot.playerInfo->isPlayer ? layers::playerRocket : layers::botRocket);
    node.SetPosition(position);
    node.SetRotation(rotation);
    return projectile;
}

IProjectile& ProjectileLauncher::Launch(const LaunchInfo& info, const FireInfo& shot) {
    IProjectile& projectile = Place(type, shot, info.startPose, info.canonTransform.Rotation());
    projectile.Fire(shot, info.colorSet, info.ignoreColliders);
    return projectile;
}

// `shot` is a copy, so the new direction does not reach the parent's data. The child's impulse has
// length 10 however fast the parent flew, and angle 0 sends it straight up. Colours and ignored
// colliders come from the shooter, as there is no `LaunchInfo` at this point.
void ProjectileLauncher::LaunchChild(ProjectileType kind, FireInfo shot, Vec2 position, float angle) {
    shot.dir = Rotated({0, childImpulse}, angle);
    const PlayerInfo& shooter = *shot.playerInfo;
    Place(kind, shot, position, AngleOf(shot.dir)).Fire(shot, shooter.colorSet, shooter.ignoreCols);
}

// Works on a copy and multiplies the damage the shot already carries, so repeated calls compound.
// `RocketLauncher` is the one launcher that does without this call, which is why its rockets keep
// the chosen skin.
FireInfo ProjectileLauncher::Multiplied(FireInfo shot, ProjectileType kind) const {
    shot.dmg *= fireManager.GetProjectileInfo(kind).damageMultiplyer;
    shot.MissleskinType = MissleSkinType::_default;
    shot.contactPoint = {0, 0};
    return shot;
}

void BigRocketLauncher::Fire(const LaunchInfo& info) {
    Launch(info, Multiplied(info.fireInfo, GetProjectileType()));
}

void TrippleRocketLauncher::Fire(const LaunchInfo& info) {
    Log::Info("FIRE TRIPPLLE");
    ColliderList ignored = info.ignoreColliders;
    std::vector<std::pair<IProjectile*, FireInfo>> salvo;
    // All three rockets are placed before the first is fired, so that each gets the complete list
    // of colliders to ignore. Firing inside this loop would give the first rocket a list without
    // the other two. The list also holds a rocket's own collider, which `Rocket::SetIgnored`
    // skips.
    for (int i = 0; i < ammoCounts; ++i) {
        FireInfo shot = Multiplied(info.fireInfo, GetProjectileType());
        // The division is between integers, 3 / 2 = 1, so i = 0, 1, 2 gives turns of -10, 0 and 10
        // degrees.
        shot.dir = Rotated(shot.dir, angleShift * (i - ammoCounts / 2));
        IProjectile& rocket = Place(GetProjectileType(), shot, info.startPose, AngleOf(shot.dir));
        ignored.emplace_back(&rocket.Col());
        salvo.emplace_back(&rocket, shot);
    }
    for (const auto& [rocket, shot] : salvo)
        rocket->Fire(shot, info.colorSet, ignored);
}

void FragRocketLauncher::Fire(const LaunchInfo& info) {
    IProjectile& rocket = Launch(info, Multiplied(info.fireInfo, GetProjectileType()));
    rocket.OnProjectileHit.Subscribe(*this, &FragRocketLauncher::Scatter);
}

void FragRocketLauncher::Scatter(const CollisionFireHitInfo& hit, IProjectile& rocket) {
    // The rocket has done its scattering after one reported contact, even if the object it hit is
    // gone and nothing is thrown.
    rocket.OnProjectileHit.Unsubscribe(*this);
    if (!hit.hitObject)
        return;
    constexpr ProjectileType fragment = ProjectileType::MiniFragRocket;
    // Starts the fragments clear of the surface. A contact at (2, 5) on level ground with normal
    // (0, 1) gives (2, 6.5).
    const Vec2 start = hit.fireInfo.contactPoint + Vec2{0, fragLift} + fragClearance * hit.normal;
    for (float angle : fragAngles) {
        Log::Info("FIRE MINI FRAG");
        // The hit carries damage already scaled for the frag rocket. With multipliers of 0.5 and
        // 0.4, a shot of 10 leaves 2 for each fragment.
        LaunchChild(fragment, Multiplied(hit.fireInfo, fragment), start, angle);
    }
}

void ChaosRocketLauncher::Fire(const LaunchInfo& info) {
    IProjectile& rocket = Launch(info, Multiplied(info.fireInfo, GetProjectileType()));
    // The event for shedding exists on this class alone. Any other projectile from the pool simply
    // flies on as launched.
    auto* chaos = dynamic_cast<ChaosRocketProjectile*>(&rocket);
    if (!chaos)
        return;
    chaos->OnProjectileAction.Subscribe(*this, &ChaosRocketLauncher::Shed);
    // Ends the shedding at the first contact the rocket reports, before the hit dispatcher deals
    // with it.
    chaos->OnProjectileHit.Subscribe(*this, [this, chaos](const CollisionFireHitInfo&, IProjectile&) {
        chaos->OnProjectileAction.Unsubscribe(*this);
        chaos->OnProjectileHit.Unsubscribe(*this);
    });
}

void ChaosRocketLauncher::Shed(IProjectile& rocket, const FireInfo& shot) {
    LaunchChild(ProjectileType::SimpleRocket, Multiplied(shot, GetProjectileType()),
                rocket.Transform().Position(), Random().Int(0, 360));
}

// Simple and bouncing rockets share a launcher, since their difference lies in the pooled
// projectile. Fragments have no case here because `Scatter` launches them directly.
std::unique_ptr<IProjectileLauncher> MakeLauncher(IFireManager& fireManager, ProjectileType type) {
    switch (type) {
    case ProjectileType::SimpleRocket:
    case ProjectileType::BounceRocket: return std::make_unique<RocketLauncher>(fireManager, type);
    case ProjectileType::BigRocket: return std::make_unique<BigRocketLauncher>(fireManager);
    case ProjectileType::TripleRocket: return std::make_unique<TrippleRocketLauncher>(fireManager);
    case ProjectileType::FragRocket: return std::make_unique<FragRocketLauncher>(fireManager);
    case ProjectileType::ChaosRocket: return std::make_unique<ChaosRocketLauncher>(fireManager);
    default: throw std::invalid_argument(fmt::format("there is no launcher for {}", NameOf(type)));
    }
}

} // namespace game
