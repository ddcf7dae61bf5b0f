#pragma once

#include <vector>

namespace game {

/// Notices that a bot which flees the water keeps turning back and forth instead of getting anywhere.
class WaterTrap {
public:
    /// With the bot's direction, each frame in which it heads for its island's top.
    void CheckWaterTrap(float direction);
    void ForgetDirections() { lastDirections.clear(); }
    void Release();

    bool InTrap() const { return inTrap; }

private:
    std::vector<float> lastDirections;
    bool inTrap = false;
};

} // namespace game
