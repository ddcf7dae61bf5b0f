/*
 * Measures a column of children and gives each its slot, then lets it travel there from where it
 * was. The horizontal input pass has to run first, since it rebuilds the child list that the other
 * passes walk. Widths are handed out before the vertical pass measures heights, so a row's height
 * can depend on its width.
 */
#include "shell/ui/animated_list.h"

#include "engine/ui/widget_tweens.h"

#include <algorithm>

namespace game {

namespace {

using engine::Axis;

constexpr Vec2 topLeft{0, 1};
// Compared with a squared distance, so moves shorter than 0.00001 are not animated.
constexpr float samePlaceSquared = 1e-10f;

} // namespace

void AnimatedList::CalculateLayoutInputHorizontal() {
    GatherChildren();
    minSize.x = preferredSize.x = 0;
    for (const ChildData& child : childrenData) {
        const engine::LayoutSizes sizes = engine::MeasureLayout(*child.Transform, Axis::Horizontal);
        minSize.x = std::max(minSize.x, sizes.min);
        preferredSize.x = std::max(preferredSize.x, sizes.preferred);
    }
    minSize.x += settings.padding.Total().x;
    preferredSize.x += settings.padding.Total().x;
}

void AnimatedList::CalculateLayoutInputVertical() {
    // Each child adds one spacing, so the sum starts one short: without padding, three rows of 20
    // with spacing 5 give -5 + 3 * 25 = 70.
    minSize.y = preferredSize.y = settings.padding.Total().y - settings.spacing;
    for (const ChildData& child : childrenData) {
        const engine::LayoutSizes sizes = engine::MeasureLayout(*child.Transform, Axis::Vertical);
        minSize.y += sizes.min + settings.spacing;
        preferredSize.y += sizes.preferred + settings.spacing;
    }
}

engine::LayoutSizes AnimatedList::GetLayoutSizes(Axis axis) const {
    const int index = static_cast<int>(axis);
    return {
        .min = minSize[index], .preferred = preferredSize[index], .flexible = settings.flexibleSize[index]};
}

void AnimatedList::SetLayoutHorizontal() {
    // A row needs its width before it lays out its own content.
    for (const ChildData& child : childrenData)
        child.Transform->TakeLength(Axis::Horizontal, RowWidth());
}

void AnimatedList::SetLayoutVertical() {
    float y = settings.padding.top;
    for (ChildData& child : childrenData) {
        const engine::LayoutSizes sizes = engine::MeasureLayout(*child.Transform, Axis::Vertical);
        const float height = std::max(sizes.min, sizes.preferred);
        Place(child, {settings.padding.left, -y}, {RowWidth(), height});
        y += height + settings.spacing;
    }
}

void AnimatedList::OnEnable() {
    engine::MarkLayoutForRebuild(GetNode());
}

void AnimatedList::GatherChildren() {
    // The old entries are set aside so that a child that stays keeps its `IsNew` flag. One that
    // was left out of a pass and returns counts as new again.
    const std::vector<ChildData> known = std::exchange(childrenData, {});
    for (const Node* node : GetNode().Children()) {
        engine::RectTransform* child = node->Get<engine::RectTransform>();
        if (!child || engine::IsIgnoredByLayout(*node))
            continue;
        const auto before =
            std::ranges::find_if(known, [&](const ChildData& data) { return data.Transform == child; });
        childrenData.push_back(before != known.end() ? *before : ChildData{child});
    }
}

void AnimatedList::Place(ChildData& child, Vec2 position, Vec2 size) const {
    engine::RectTransform& box = *child.Transform;
    const Vec2 from =
        std::exchange(child.IsNew, false) ? position + settings.newElementOffset : box.AnchoredPosition();
    // A tween that still runs would go on writing the position, so it ends before the slot is set.
    engine::KillTweensOf(box);
    box.SetPivot(topLeft);
    box.TakeSlot(Axis::Horizontal, position.x, size.x);
    // Positions grow upward but slots count down from the top: a row at y = -30 takes its slot at
    // 30.
    box.TakeSlot(Axis::Vertical, -position.y, size.y);
    if (settings.animSpeed <= 0 || SquaredLength(from - position) < samePlaceSquared)
        return;
    // The slot has moved the box, so it goes back to its starting point for the tween.
    box.SetAnchoredPosition(from);
    engine::MoveAnchoredTo(box, position, settings.animSpeed).SetEase(settings.ease);
}

} // namespace game
