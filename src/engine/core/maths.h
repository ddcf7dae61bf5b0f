#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <limits>
#include <numbers>

// Plane geometry. The y axis points up and angles are degrees, counter-clockwise, everywhere.
namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Unclamped, so that an easing may overshoot.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}

inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

inline Vec2 Reflect(Vec2 v, Vec2 normal) {
    return v - 2 * Dot(v, normal) * normal;
}

inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / degreesToRadians;
}

inline Vec2 DirectionOf(float angle) {
    return {std::cos(angle * degreesToRadians), std::sin(angle * degreesToRadians)};
}

inline Vec2 Rotated(Vec2 v, float angle) {
    const Vec2 turn = DirectionOf(angle);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// The shortest turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.f);
}

/// Spherical interpolation of two rotations in the plane: the short way round, `t` clamped to [0, 1].
inline float SlerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

/// The turn from one vector to another; 0 when either has no length.
inline float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) / degreesToRadians;
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime` without overshoot.
/// `velocity` carries the spring's state from step to step.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// An axis-aligned box; its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Including(Vec2 p) const {
        return {{p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y},
                {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y}};
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Transform Of(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});

    Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    /// A map that has collapsed to a line or a point inverts to one that sends everything to zero.
    Transform Inverse() const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace engine
