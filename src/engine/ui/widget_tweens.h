#pragma once

#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

// Tweens of widgets. Each is owned by its first argument, and starts from the value at its first step.
namespace engine {

Tween FadeTo(CanvasGroup& group, float alpha, float duration);
Tween FadeTo(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween MoveAnchoredTo(RectTransform& rect, Vec2 anchoredPosition, float duration);

} // namespace engine
