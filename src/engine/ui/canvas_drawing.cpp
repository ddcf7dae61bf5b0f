/*
 * Walks a canvas's tree from the root down and draws each node's components before its children,
 * which therefore appear on top. A context with the transform, the opacity and the nearest clip is
 * passed down by value, so what a node changes reaches its descendants but not its siblings.
 */
#include "engine/ui/canvas_drawing.h"

#include "engine/core/log.h"
#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_tree.h"

#include <typeinfo>

namespace engine {
namespace {

/// Shadows and tails reach this many units beyond a graphic's rectangle.
constexpr float overhang = 100;

struct Context {
    Transform toPixels;
    float opacity;
    /// The view of the nearest clip, in pixels.
    const Rect* view = nullptr;
};

// The adjustments of all active widgets on the node add up, and they go into the context, so they
// move and fade the node's other components and its descendants too.
void ApplyAdjustments(const Node& node, Context& context) {
    Appearance appearance;
    for (const Component* component : node.Components())
        if (const auto* widget = dynamic_cast<const Widget*>(component); widget && widget->IsActive())
            widget->Adjust(appearance);
    context.toPixels = context.toPixels * appearance.transform;
    context.opacity *= appearance.opacity;
}

// Only a `Graphic` under a clip can be skipped; other widgets are drawn regardless. The test
// concerns the widget alone: children of a skipped one are still visited, as they may lie
// elsewhere.
bool IsScrolledAway(const Widget& widget, const Context& context) {
    return context.view && dynamic_cast<const Graphic*>(&widget) &&
           !BoundsOf(widget.GetRect().LocalRect().Grown(overhang), context.toPixels).Overlaps(*context.view);
}

template <typename Visual>
void DrawOne(Painter& painter, const Visual& visual, const Context& context) {
    // Set anew for every visual, so that none depends on the state the one before it left behind.
    painter.SetTransform(context.toPixels);
    painter.SetOpacity(context.opacity);
    Log::Guarded(typeid(visual).name(), [&] { visual.Draw(painter); });
}

void DrawComponents(Painter& painter, const Node& node, const Context& context) {
    for (const Component* component : node.Components()) {
        if (!component->IsActive())
            continue;
        if (const auto* widget = dynamic_cast<const Widget*>(component)) {
            if (!IsScrolledAway(*widget, context))
                DrawOne(painter, *widget, context);
        } else if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
            DrawOne(painter, *drawable, context);
        }
    }
}

Context ContextOf(const Node& child, Context context) {
    context.toPixels =
        context.toPixels * Transform::Of(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    if (const auto* group = ActiveOn<CanvasGroup>(child))
        context.opacity *= Clamp01(group->alpha);
    return context;
}

void DrawNode(Painter& painter, const Node& node, Context context) {
    ApplyAdjustments(node, context);
    // Checked after the adjustments, since these can change both values. A zero cross product
    // means that the node is flattened to a line or a point, and with it all its descendants.
    if (context.opacity <= 0 || Cross(context.toPixels.xAxis, context.toPixels.yAxis) == 0)
        return;
    DrawComponents(painter, node, context);

    const auto* clip = ActiveOn<Clip>(node);
    // Lives until the children are drawn, because the context holds a pointer to it. It is the
    // upright rectangle around the clip, even when the clip is turned.
    const Rect view = clip ? BoundsOf(clip->GetRect().LocalRect(), context.toPixels) : Rect{};
    // Pushed after the node's own components, so the clip limits only its descendants.
    if (clip) {
        context.view = &view;
        painter.PushClip(view);
    }
    for (const Node* child : node.Children())
        if (IsWalked(*child))
            DrawNode(painter, *child, ContextOf(*child, context));
    if (clip)
        painter.PopClip();
}

} // namespace

void DrawCanvas(Painter& painter, const Canvas& canvas) {
    const Node& root = canvas.GetNode();
    // `DrawNode` does not read the group of the node it is given; `ContextOf` does so for
    // children. The root's group and those above it must therefore be counted here.
    DrawNode(painter, root, {Canvas::ToScreen() * root.LocalToWorld(), GroupStateOf(root).alpha});
    painter.SetOpacity(1);
}

} // namespace engine
