#pragma once

#include "engine/core/maths.h"

#include <cstdint>

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Float(float min, float max);
    /// A uniform point inside the unit sphere, seen from the front.
    Vec2 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The platform's generator, for everything that affects play.
RandomGenerator& Random();
/// A second generator for looks alone (particles, clouds), so that they never change a match.
RandomGenerator& CosmeticRandom();

} // namespace engine
