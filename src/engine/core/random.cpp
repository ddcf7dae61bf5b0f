/*
 * Draws ints, floats and points from one 64-bit counter. Each draw advances it through Next, so an
 * added or dropped call shifts what later calls get.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64: a counter with an odd stride, put through a bit mixer.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Int(int min, int max) {
    if (max <= min)
        return min;
    // Subtracting in 64 bits keeps a range wider than int from overflowing.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Float(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    constexpr float largest24Bits = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Next() >> 40) / largest24Bits);
}

Vec2 RandomGenerator::InsideUnitSphere() {
    // Points outside the sphere are drawn again, so the count of numbers used varies.
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        const float depth = Float(-1, 1);
        if (SquaredLength(point) + depth * depth <= 1)
            return point;
    }
}

RandomGenerator& CosmeticRandom() {
    static RandomGenerator generator(1);
    return generator;
}

} // namespace engine
