/*
 * Builds tweens that read their start value through a getter and write each step through a setter.
 * Plain fields share `TweenField`, while the anchored position goes through its accessors.
 */
#include "engine/ui/widget_tweens.h"

namespace engine {
namespace {

template <typename T>
Tween TweenField(const Object& owner, T& field, T to, float duration) {
    // Both lambdas hold the field by reference, so it must live as long as the tween; callers pass
    // a field of the owner itself.
    return TweenTo<T>(
        owner, [&field] { return field; }, to, duration, [&field](T value) { field = value; });
}

} // namespace

Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
    return TweenField(group, group.alpha, alpha, duration);
}

Tween FadeTo(Graphic& graphic, float alpha, float duration) {
    return TweenField(graphic, graphic.color.a, alpha, duration);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
    return TweenField(graphic, graphic.color, color, duration);
}

Tween MoveAnchoredTo(RectTransform& rect, Vec2 anchoredPosition, float duration) {
    return TweenTo<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, anchoredPosition, duration,
        [&rect](Vec2 value) { rect.SetAnchoredPosition(value); });
}

} // namespace engine
