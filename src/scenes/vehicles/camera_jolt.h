#pragma once

#include "contracts/common.h"

namespace game {

/// Rattles its node about its parent for a moment after each `Strike`.
class CameraJolt : public engine::Component {
public:
    void Strike() { strength = 1; }

    void Update() override;

private:
    float strength = 0;
};

} // namespace game
