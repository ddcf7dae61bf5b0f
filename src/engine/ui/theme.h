#pragma once

#include "engine/core/color.h"

/// The colours and measures that all screens share.
namespace engine::theme {

inline constexpr Color ink = colors::ink;
inline constexpr Color panel = Color::Hex(0x2b3566);
inline constexpr Color deepPanel = Color::Hex(0x202850);
/// Cells and cards that lie on a panel.
inline constexpr Color card = Color::Hex(0x4558b0);
inline constexpr Color white = colors::white;
inline constexpr Color cream = Color::Hex(0xfff6e0);
/// Secondary text.
inline constexpr Color muted = Color::Hex(0xb9c3f2);
/// The main action, and money.
inline constexpr Color gold = Color::Hex(0xffc531);
/// Buy and upgrade.
inline constexpr Color green = Color::Hex(0x4fd04a);
/// Neutral, and the blue team.
inline constexpr Color blue = Color::Hex(0x2f8cff);
/// Close, danger, and the red team.
inline constexpr Color red = Color::Hex(0xff4d52);
/// Whatever costs an ad.
inline constexpr Color purple = Color::Hex(0x9b5cff);
inline constexpr Color orange = Color::Hex(0xff8f2b);
inline constexpr Color disabled = Color::Hex(0x7c85ad);
/// Behind figures that float over the world.
inline constexpr Color glass = ink.WithAlpha(0.74f);
/// Behind a dialog.
inline constexpr Color dim = Color::Hex(0x0b0e24, 0.8f);

inline constexpr float titleText = 64;
inline constexpr float headingText = 50;
inline constexpr float bodyText = 38;
inline constexpr float smallText = 30;

inline constexpr float outline = 6;
/// From the screen's edge.
inline constexpr float margin = 32;
inline constexpr float gap = 16;
inline constexpr float minButtonHeight = 88;

/// The colour in shadow and in light; both keep it vivid. `amount` runs from 0 to 1.
Color Darker(Color color, float amount);
Color Lighter(Color color, float amount);

} // namespace engine::theme
