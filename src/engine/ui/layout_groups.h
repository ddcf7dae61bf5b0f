#pragma once

#include "engine/ui/layout.h"

#include <array>

namespace engine {

/// What rows, columns and grids share.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { sizes[0] = Measure(Axis::Horizontal); }
    void CalculateLayoutInputVertical() override { sizes[1] = Measure(Axis::Vertical); }
    LayoutSizes GetLayoutSizes(Axis axis) const override { return sizes[IndexOf(axis)]; }
    void SetLayoutHorizontal() override { Arrange(Axis::Horizontal); }
    void SetLayoutVertical() override { Arrange(Axis::Vertical); }

protected:
    LayoutGroup(Insets padding, Anchor align) : rect(RectOf(GetNode())), padding(padding), align(align) {}

    virtual LayoutSizes Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

    float Padding(Axis axis) const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// Where something of that length begins when it is aligned, from the left or top edge.
    float AlignedStart(Axis axis, float length) const;

private:
    void OnEnable() override;

    RectTransform& rect;
    Insets padding;
    Anchor align;
    std::array<LayoutSizes, 2> sizes;
};

struct StackDef {
    float spacing = 0;
    Insets padding;
    Anchor align = Anchor::Center;
};

/// A row from the left or a column from the top. A child keeps the size that it was given. Where it has none
/// it fills the stack's breadth, and along the stack it is as long as its text or its own group asks
/// (shorter when there is no room), or else takes a share of what is left.
class StackLayout : public LayoutGroup {
public:
    StackLayout(Axis direction, const StackDef& def)
        : LayoutGroup(def.padding, def.align), direction(direction), spacing(def.spacing) {}

private:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    float spacing;
};

struct GridLayoutDef {
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// With 0, as many as fit.
    int columns = 0;
    Insets padding;
    Anchor align = Anchor::Top;
};

/// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(const GridLayoutDef& def) : LayoutGroup(def.padding, def.align), def(def) {}

private:
    LayoutSizes Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    int Columns() const;
    float Extent(Axis axis, int cellCount) const;

    GridLayoutDef def;
};

} // namespace engine
