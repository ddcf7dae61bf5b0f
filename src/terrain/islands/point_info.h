#pragma once

#include "contracts/common.h"

namespace game {

/// One sample of an island's outline, in world space. What a query does not work out stays zero.
struct PointInfo {
    /// Its place in the island's list of samples.
    int index = 0;
    Vec2 point{0, 0};
    /// Unit directions to the next and to the previous sample of that list.
    Vec2 dirPlus{0, 0};
    Vec2 dirMinus{0, 0};
    /// Out of the island.
    Vec2 normal{0, 0};
};

struct OptimalPathInfo {
    /// As from `Ground::GetOptimalPath`.
    int direction = 0;
    /// The sample nearest the target.
    PointInfo pointInfo;
};

} // namespace game
