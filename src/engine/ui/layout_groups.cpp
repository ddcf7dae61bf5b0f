/*
 * Places children in a line or in a grid, one axis at a time. Both layouts first measure what
 * their children need and later arrange them inside the rectangle they were given; the base class
 * supplies padding, free room and alignment. Slots are counted from the left and from the top.
 * Measuring and arranging have to count padding and gaps alike, or the children would not fill the
 * length that was asked for.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>

namespace engine {
namespace {

float Gaps(std::size_t count, float spacing) {
    // The check also keeps an unsigned count of 0 from wrapping round.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

} // namespace

float LayoutGroup::Padding(Axis axis) const {
    return padding.Total()[IndexOf(axis)];
}

float LayoutGroup::Room(Axis axis) const {
    return std::max(rect.Size()[IndexOf(axis)] - Padding(axis), 0.f);
}

// Points are measured from the bottom but slots from the top, hence the flipped y. With a room of
// 200, a left padding of 10 and a length of 100, centring starts at 10 + 50 = 60. Content longer
// than the room gives a negative spare, so centred content sticks out equally at both ends.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == Axis::Horizontal ? padding.left + spare * PointOf(align).x
                                    : padding.top + spare * (1 - PointOf(align).y);
}

void LayoutGroup::OnEnable() {
    MarkLayoutForRebuild(GetNode());
}

// Lengths add up along the stack, and the largest counts across it. Three children of 100 with
// spacing 20 and padding 10 on each side need 300 + 40 + 20 = 360 along and 120 across.
LayoutSizes StackLayout::Measure(Axis axis) const {
    const bool isAlong = axis == direction;
    const auto combine = [&](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    const std::vector<RectTransform*> children = LayoutChildren(GetNode());

    LayoutSizes total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = MeasureLayout(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    const float fixed = Padding(axis) + (isAlong ? Gaps(children.size(), spacing) : 0);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void StackLayout::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void StackLayout::ArrangeAlong() {
    const LayoutSizes total = GetLayoutSizes(direction);
    const float available = Room(direction) + Padding(direction);
    const float give = total.preferred - total.min;
    // How far the children get from minimum to preferred: with totals of 200 and 400 and 300
    // available, each gets halfway. If the totals are equal there is nothing to give, and 1 avoids
    // dividing by zero.
    const float satisfaction = give > 0 ? Clamp01((available - total.min) / give) : 1;
    // Without a flexible child the leftover is not handed out, and the alignment decides where it
    // goes.
    const float spare = total.flexible > 0 ? std::max(available - total.preferred, 0.f) : 0;
    const float used = total.min + give * satisfaction + spare;

    float start = AlignedStart(direction, used - Padding(direction));
    for (RectTransform* child : LayoutChildren(GetNode())) {
        const LayoutSizes sizes = MeasureLayout(*child, direction);
        // A spare of 100 between shares of 1 and 3 gives 25 and 75.
        const float share = spare > 0 ? spare * sizes.flexible / total.flexible : 0;
        const float length = Lerp(sizes.min, sizes.preferred, satisfaction) + share;
        child->TakeSlot(direction, start, length);
        start += length + spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* child : LayoutChildren(GetNode())) {
        // A child with its own length keeps it even beyond the room; others are stretched to fill
        // it.
        const float length = HasOwnLength(*child, axis) ? MeasureLayout(*child, axis).preferred : Room(axis);
        child->TakeSlot(axis, AlignedStart(axis, length), length);
    }
}

int GridLayout::Columns() const {
    if (def.columns > 0)
        return def.columns;
    // Without the tolerance, rounding could cost a column that fits exactly.
    constexpr float tolerance = 0.01f;
    // One spacing is added because n cells have only n - 1 gaps. Cells of 200 with spacing 20 in a
    // room of 640 give 660 / 220 = 3 columns.
    const float room = Room(Axis::Horizontal) + def.spacing.x + tolerance;
    return std::max(static_cast<int>(room / (def.cellSize.x + def.spacing.x)), 1);
}

float GridLayout::Extent(Axis axis, int cellCount) const {
    const int columns = Columns();
    // Seven cells in three columns need 3 columns and (7 + 2) / 3 = 3 rows. Without cells both
    // counts are 0, and so is the extent.
    const int lines =
        axis == Axis::Horizontal ? std::min(cellCount, columns) : (cellCount + columns - 1) / columns;
    return lines * def.cellSize[IndexOf(axis)] + Gaps(lines, def.spacing[IndexOf(axis)]);
}

LayoutSizes GridLayout::Measure(Axis axis) const {
    // The number of columns follows from a width not yet known here, so the grid asks for one cell
    // and a share of the rest. Heights are measured once the width is settled, and then count the
    // real columns.
    if (axis == Axis::Horizontal && def.columns == 0) {
        const float oneCell = def.cellSize.x + Padding(axis);
        return {oneCell, oneCell, 1};
    }
    const float length = Extent(axis, static_cast<int>(LayoutChildren(GetNode()).size())) + Padding(axis);
    return {length, length, 0};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*> cells = LayoutChildren(GetNode());
    const int count = static_cast<int>(cells.size());
    const int columns = Columns();
    const float start = AlignedStart(axis, Extent(axis, count));
    const float length = def.cellSize[IndexOf(axis)];
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: with three columns, cell 4 lands in column 1 of row 1, counting
        // from 0. An unfinished last row starts where the full ones do.
        const int line = axis == Axis::Horizontal ? i % columns : i / columns;
        cells[i]->TakeSlot(axis, start + line * (length + def.spacing[IndexOf(axis)]), length);
    }
}

} // namespace engine
