#pragma once

// A body is designed, and shown, by the seconds that a charge takes; the gun works with a speed.
namespace game {

inline float ReloadSpeedOf(float reloadTime) {
    return 0.33f / (reloadTime / 3);
}

/// The rule is its own inverse.
inline float ReloadTimeOf(float reloadSpeed) {
    return ReloadSpeedOf(reloadSpeed);
}

} // namespace game
