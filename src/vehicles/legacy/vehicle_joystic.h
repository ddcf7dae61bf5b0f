#pragma once

#include "engine/scene/component.h"

namespace game {

/// Holds the direction that a pair of on-screen buttons asks for.
class VehicleJoystic : public engine::Component {
public:
    void SetDirection(int d) { direction = d; }
    void SetNullDirection() { direction = 0; }

    int direction = 0;
};

} // namespace game
