#pragma once

#include "contracts/common.h"
#include "engine/ui/widget.h"

// Ornaments that several screens share. Each adds one child to `parent`.
namespace game {

/// Fills `parent` with a summer sky that stops presses.
void BuildSky(Node& parent);

/// Slowly turning rays of light behind something worth a look. `at` should be square.
engine::Graphic& BuildRays(Node& parent, const engine::Placement& at, Color color);
/// The same with a glow at their heart, for something splendid.
Node& BuildSunburst(Node& parent, const engine::Placement& at, Color color);

/// A band of colour that fades out to the left and to the right, to go behind words.
void BuildStreak(Node& parent, const engine::Placement& at, Color color);

/// A tick on a green disc, for what is chosen, equipped or running.
Node& BuildCheckMark(Node& parent, const engine::Placement& at);

} // namespace game
