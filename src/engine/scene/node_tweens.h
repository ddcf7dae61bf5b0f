#pragma once

#include "engine/core/tween.h"
#include "engine/scene/node.h"

// Tweens of a node's local transform. The node owns them, and they start from its value at their first step.
namespace engine {

Tween MoveTo(Node& node, Vec2 localPosition, float duration);
Tween ScaleTo(Node& node, Vec2 scale, float duration);
Tween ScaleTo(Node& node, float scale, float duration);

} // namespace engine
