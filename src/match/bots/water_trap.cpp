#include "match/bots/water_trap.h"

#include <algorithm>

namespace game {
namespace {

/// There, back and there again may still be a way out.
constexpr std::size_t harmlessTurns = 3;

} // namespace

void WaterTrap::CheckWaterTrap(float direction) {
    if (!lastDirections.empty() && lastDirections.back() == direction)
        return;
    const bool isRepeat =
        std::find(lastDirections.begin(), lastDirections.end(), direction) != lastDirections.end();
    if (lastDirections.size() >= harmlessTurns && isRepeat)
        inTrap = true;
    else
        lastDirections.push_back(direction);
}

void WaterTrap::Release() {
    inTrap = false;
    ForgetDirections();
}

} // namespace game
