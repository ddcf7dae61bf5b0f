#pragma once

#include "contracts/common.h"
#include "contracts/effects.h"

#include <vector>

namespace game {

class AutoDestractableParticle;
class Ground;
class Rocket;
class ShovelBehaviour;
enum class ParticleSound;
struct GlobalStats;

struct FireCallbacks {
    /// With what was touched, and whether it was the rocket's main collider that touched it.
    std::function<void(Node& go, Rocket&, bool rocketHit)> onHit;
    std::function<Rocket&()> getrocket;
};

/// The hit dispatcher that came before `FireManagerN`. It knows one kind of rocket, digs and shows blasts at
/// any distance from the player, and leaves the damage to `MakeExplosion`.
class FireManager : public engine::Component {
public:
    struct Delegates {
        std::function<void(Rocket&)> MakeExplosion;
        std::function<Ref<Ground>(Node&)> getGround;
        std::function<std::vector<Ref<Ground>>(Vec2)> getGroundInRadius;
        std::function<void(Vec2 point, float radius)> onGroundHit;
        std::function<AutoDestractableParticle&(FXType)> getParticle;
        std::function<Rocket&()> getrocket;
        std::function<void(Rocket&)> returnToPool;
    };

    explicit FireManager(ShovelBehaviour& shovel) : shovel(shovel) {}

    FireCallbacks& Init(const GlobalStats& tuning, Delegates delegates);
    void OnLevelInit(Color groundColor) { particleColor = groundColor; }

    void OnRocketHit(Node& go, Rocket& rocket, bool rocketHit);
    void ReturnToPool(Rocket& rocket) const { with.returnToPool(rocket); }
    void DigGround(Ref<Ground> island, Vec2 point, float radius);
    /// At once, with the shovel's own radius and untinted earth; also reports the hit.
    void DigGround(Ref<Ground> island, Vec2 point);
    void Explose(Rocket& rocket, ParticleSound sound) const;

private:
    void HitGround(Node& go, Rocket& rocket);
    void HitVehicle(Rocket& rocket);
    void BreakGround(AutoDestractableParticle& earth, Vec2 point);

    ShovelBehaviour& shovel;
    const GlobalStats* globalStats = nullptr;
    Delegates with;
    FireCallbacks callbacks;
    Color particleColor;
};

} // namespace game
