#pragma once

#include "engine/scene/node.h"
#include "engine/ui/placement.h"

namespace engine {

/// The rectangle of a widget's node, anchored in its parent's. It drives the node's local position, so move
/// the rectangle and not the node; the node's scale and rotation apply about the pivot. It is always up to
/// date, except that layout groups place their children at the end of the frame.
class RectTransform : public Component {
public:
    explicit RectTransform(const Placement& placement = {});

    const Placement& GetPlacement() const { return placement; }
    RectTransform& Place(const Placement& value);
    RectTransform& Place(Anchor anchor, Vec2 offset, Vec2 size) { return Place(At(anchor, offset, size)); }

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetAnchoredPosition(Vec2 value);
    RectTransform& SetSizeDelta(Vec2 value);

    Vec2 Size() const { return size; }
    /// In its own node's space, where the pivot is the origin.
    const Rect& LocalRect() const { return localRect; }
    /// The upright box round it, in canvas units and in screen pixels.
    Rect WorldRect() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool CoversScreenPoint(Vec2 screen) const;

    /// Moves the pivot to a point of the parent's space, of the canvas or of the screen.
    void SetLocalPosition(Vec2 local);
    void SetWorldPosition(Vec2 world);
    /// Becomes the last child of `newParent` with its pivot and size where they were on the screen.
    /// `Node::SetParent` keeps the placement instead.
    void Reparent(Node& newParent);

    /// The size that it was given outright, whatever a layout group has made of it since; 0 on an open axis.
    Vec2 OwnSize() const { return ownSize; }
    /// For layout groups: takes `length` from `start`, which counts from the parent's left or top edge.
    void TakeSlot(Axis axis, float start, float length);
    /// For layout: takes a length about its pivot.
    void TakeLength(Axis axis, float length);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMovedInTree() override;

    Rect ParentBox() const;
    Vec2 AnchorSpan() const;
    void Resolve();
    void ResolveChildren();

    Placement placement;
    Vec2 size{0, 0};
    Rect localRect;
    Vec2 ownSize{0, 0};
    Ref<RectTransform> parentRect;
};

/// The node's rectangle. A node without one gets one that fills its parent.
RectTransform& RectOf(Node& node);
RectTransform& RectOf(const Component& component);

} // namespace engine
