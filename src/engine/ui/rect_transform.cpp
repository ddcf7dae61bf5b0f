/*
 * Turns placements into node positions and local rectangles and keeps both current. The setters
 * change the placement and end in Resolve, which reads the parent's rectangle, moves the node and
 * passes a changed rectangle on to the children at once. Layout is only marked for a rebuild here.
 * Layout groups write through TakeSlot and TakeLength, which leave ownSize alone, so the size
 * given by the caller can still be told from the one a group assigned.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/bounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

RectTransform* RectAbove(const Node& node) {
    return node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
}

} // namespace

RectTransform::RectTransform(const Placement& placement) : parentRect(RectAbove(GetNode())) {
    // Children may have got their rectangles first and found none above them. They must be tied to
    // this one before Place passes its box down.
    for (Node* child : GetNode().Children())
        if (auto* rect = child->Get<RectTransform>())
            rect->parentRect = this;
    Place(placement);
}

RectTransform& RectTransform::Place(const Placement& value) {
    placement = value;
    // Where the anchors meet, sizeDelta is the whole size. Where they are apart it is only a
    // difference, so the axis counts as open.
    for (int axis : {0, 1})
        ownSize[axis] = value.anchorMin[axis] == value.anchorMax[axis] ? value.sizeDelta[axis] : 0;
    Resolve();
    MarkLayoutForRebuild(GetNode());
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    placement.pivot = value;
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    placement.anchoredPosition = value;
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    Placement resized = placement;
    resized.sizeDelta = value;
    // Goes through Place, unlike the setters above, because a new sizeDelta also changes ownSize
    // and concerns the layout.
    return Place(resized);
}

Rect RectTransform::WorldRect() const {
    return BoundsOf(localRect, GetNode().LocalToWorld());
}

Rect RectTransform::ScreenRect() const {
    return BoundsOf(localRect, Canvas::ToScreen() * GetNode().LocalToWorld());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return GetNode().LocalToWorld().Inverse().Apply(Canvas::ScreenToCanvas(screen));
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return Canvas::CanvasToScreen(GetNode().LocalToWorld().Apply(local));
}

bool RectTransform::CoversScreenPoint(Vec2 screen) const {
    // The inverse of a node that is scaled to nothing takes every point to its pivot.
    const Transform& toWorld = GetNode().LocalToWorld();
    return Cross(toWorld.xAxis, toWorld.yAxis) != 0 && localRect.Contains(ScreenToLocal(screen));
}

void RectTransform::SetLocalPosition(Vec2 local) {
    // Brings the node in line with the placement first, since the difference below is only right
    // when the two agree: with an anchored position of 10 and the node at 110, a move to 150 gives
    // 50.
    Resolve();
    SetAnchoredPosition(placement.anchoredPosition + local - GetNode().LocalPosition());
}

void RectTransform::SetWorldPosition(Vec2 world) {
    const Node* parent = GetNode().Parent();
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Apply(world) : world);
}

void RectTransform::Reparent(Node& newParent) {
    // Both are read before the move, which resolves the old placement against the new parent and
    // may change them. The corrected sizeDelta takes effect in SetWorldPosition, whose path begins
    // with Resolve.
    const Vec2 position = GetNode().Position();
    const Vec2 oldSize = size;
    GetNode().SetParent(newParent);
    placement.sizeDelta = oldSize - AnchorSpan();
    SetWorldPosition(position);
}

void RectTransform::TakeSlot(Axis axis, float start, float length) {
    const int i = IndexOf(axis);
    const bool isHorizontal = axis == Axis::Horizontal;
    placement.anchorMin[i] = placement.anchorMax[i] = isHorizontal ? 0 : 1;
    // Slots count downward from the top but y is up. With start 20, length 50 and pivot 0.5, the
    // vertical position is -20 - 50 + 25 = -45, so the rectangle runs from -70 to -20 below the
    // parent's top.
    placement.anchoredPosition[i] = (isHorizontal ? start : -start - length) + placement.pivot[i] * length;
    placement.sizeDelta[i] = length;
    Resolve();
}

void RectTransform::TakeLength(Axis axis, float length) {
    placement.sizeDelta[IndexOf(axis)] = length - AnchorSpan()[IndexOf(axis)];
    Resolve();
}

void RectTransform::OnEnable() {
    MarkLayoutForRebuild(GetNode());
}

void RectTransform::OnDisable() {
    if (parentRect)
        MarkLayoutForRebuild(parentRect->GetNode());
}

void RectTransform::OnMovedInTree() {
    // The old parent has to be marked before parentRect is replaced, which is the only record of
    // it here.
    if (parentRect)
        MarkLayoutForRebuild(parentRect->GetNode());
    parentRect = RectAbove(GetNode());
    Resolve();
    MarkLayoutForRebuild(GetNode());
}

Rect RectTransform::ParentBox() const {
    // Without a rectangle above, the span is zero and sizeDelta alone makes the size.
    return parentRect ? parentRect->localRect : Rect{};
}

Vec2 RectTransform::AnchorSpan() const {
    return ParentBox().Size() * (placement.anchorMax - placement.anchorMin);
}

void RectTransform::Resolve() {
    const Rect parentBox = ParentBox();
    const Vec2 span = AnchorSpan();
    // The pivot's share of the box between the anchors. For a parent from -200 to 200, anchors 0
    // and 1 and pivot 0.5, this is -200 + 0 + 200 = 0; a sizeDelta of -40 then gives a width of
    // 360 and a corner at -180.
    const Vec2 anchor = parentBox.min + parentBox.Size() * placement.anchorMin + span * placement.pivot;
    GetNode().SetLocalPosition(anchor + placement.anchoredPosition);

    const Vec2 wanted = span + placement.sizeDelta;
    const Vec2 newSize{std::max(wanted.x, 0.f), std::max(wanted.y, 0.f)};
    const Vec2 corner = -placement.pivot * newSize;
    const bool isResized = std::exchange(size, newSize) != newSize;
    // A mere move ends here, because the children lie relative to the node and go with it. The
    // corner is compared too, since a new pivot shifts them even at the same size.
    if (!isResized && corner == localRect.min)
        return;
    localRect = {corner, corner + size};
    ResolveChildren();
    if (isResized)
        MarkLayoutForRebuild(GetNode());
}

void RectTransform::ResolveChildren() {
    for (Node* child : GetNode().Children())
        if (auto* rect = child->Get<RectTransform>())
            rect->Resolve();
}

RectTransform& RectOf(Node& node) {
    auto* rect = node.Get<RectTransform>();
    // Adding one also ties the children's existing rectangles to it, through the constructor.
    return rect ? *rect : node.Add<RectTransform>();
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetNode());
}

} // namespace engine
