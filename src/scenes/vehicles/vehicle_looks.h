#pragma once

#include "contracts/common.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TankGun;
class Vehicle;

/// The touches that only show: the barrel kicks and stays right side up, the hull leans and is jolted by
/// hits, which also flash, a battered vehicle smokes and a drowning one splashes. It goes on the vehicle's
/// own node.
class VehicleLooks : public engine::Component {
public:
    struct Parts {
        TankGun& gun;
        Node& barrel;
        Node& hull;
        /// Of the silhouette that covers the vehicle.
        Color& flash;
        engine::ParticleSystem& smoke;
        engine::ParticleSystem& splash;
    };

    explicit VehicleLooks(const Parts& parts) : parts(parts) {}

    void Start() override;
    void LateUpdate() override;

private:
    void PoseBarrel();
    void PoseHull();
    void ShowCondition();

    Parts parts;
    Vehicle* vehicle = nullptr;
    /// Both jump to 1 and die away.
    float kick = 0;
    float jolt = 0;
    float lean = 0;
    bool hasSplashed = false;
};

} // namespace game
