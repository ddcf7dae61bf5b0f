/*
 * Hands TweenTo a getter, a target and a setter for one of the node's local values; both lambdas
 * hold the node by reference, so it must outlive the tween's steps.
 */
#include "engine/scene/node_tweens.h"

namespace engine {

Tween MoveTo(Node& node, Vec2 localPosition, float duration) {
    return TweenTo(
        node, [&node] { return node.LocalPosition(); }, localPosition, duration,
        [&node](Vec2 value) { node.SetLocalPosition(value); });
}

Tween ScaleTo(Node& node, Vec2 scale, float duration) {
    return TweenTo(
        node, [&node] { return node.LocalScale(); }, scale, duration,
        [&node](Vec2 value) { node.SetLocalScale(value); });
}

Tween ScaleTo(Node& node, float scale, float duration) {
    return ScaleTo(node, Vec2{scale, scale}, duration);
}

} // namespace engine
