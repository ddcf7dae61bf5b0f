#pragma once

#include "contracts/common.h"

namespace game {

/// Where the safe part of a battlefield ends. The water bounds it from below.
struct FieldBounds {
    float left;
    float right;
    float top;
};

/// Marks everything beyond the bounds with stripes and warning tape, and covers it with alert triggers.
void BuildDangerZones(Node& parent, const FieldBounds& bounds);

} // namespace game
