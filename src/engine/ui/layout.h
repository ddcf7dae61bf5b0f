#pragma once

#include "engine/ui/rect_transform.h"

#include <optional>

// Layout runs at the end of a frame, and only where something changed: first widths, then heights; for each,
// sizes are gathered from the children upward and then handed out from the parents downward.
namespace engine {

/// What something asks for along one axis. A negative value is no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left over.
    float flexible = -1;
};

/// A component that has a say in its node's size.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual LayoutSizes GetLayoutSizes(Axis axis) const = 0;
    /// The highest has its way. The rectangle's own size counts above 0 and below 1.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that places its node's children. Call `MarkLayoutForRebuild` when it is enabled or its
/// settings change; changes of its size and of its children do so by themselves.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

struct LayoutElementDef {
    LayoutSizes width;
    LayoutSizes height;
    /// The parent's group neither measures nor places this node.
    bool ignoreLayout = false;
};

/// Overrides what its node asks of a layout group.
class LayoutElement : public Component, public ILayoutElement {
public:
    explicit LayoutElement(const LayoutElementDef& def = {}) : def(def) {}

    bool IgnoreLayout() const { return def.ignoreLayout; }
    void SetIgnoreLayout(bool value);

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LayoutElementDef def;
};

/// Sizes its node to what its text or group prefers, along one axis or both.
class ContentSizeFitter : public Component {
public:
    explicit ContentSizeFitter(std::optional<Axis> onlyAxis = {}) : onlyAxis(onlyAxis) {}

    bool Fits(Axis axis) const { return !onlyAxis || onlyAxis == axis; }

private:
    void OnEnable() override;

    std::optional<Axis> onlyAxis;
};

/// What the node's elements ask for together; none of the values is negative.
LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis);
/// Whether it has a length of its own, which a group should not stretch.
bool HasOwnLength(const RectTransform& rect, Axis axis);
bool IsIgnoredByLayout(const Node& node);
/// The active children that a group on this node should place.
std::vector<RectTransform*> LayoutChildren(const Node& node);

void MarkLayoutForRebuild(Node& node);
/// Lays out the groups from `root` downward; for the system.
void RebuildLayout(Node& root);
/// Finishes all pending layout now, for code that needs the places at once.
void ForceLayout();

} // namespace engine
