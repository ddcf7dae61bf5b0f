/*
 * Lays a few reused slots over a content rectangle as tall as the whole list. Each LateUpdate
 * turns the scroll position into the first index in view, hands the indices from there on to the
 * slots, and raises onRowNeeded for slots that took on another item. Positions are counted in rows
 * from the top, while the scroll view runs from 1 at the top to 0 at the end.
 */
#include "garage/legacy/recycled_list.h"

#include "engine/ui/kit.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using namespace engine::kit;

constexpr int noItem = -1;

} // namespace

RecycledList::RecycledList(float pitch)
    : pitch(pitch), content(RectOf(Group(GetNode(), "content", Along(Edge::Top, 0)))),
      view(GetNode().Add<engine::ScrollView>(content, Axis::Vertical)) {
    // One more than fit, since the rows at both ends may be half in view.
    const int count = static_cast<int>(std::ceil(RectOf(*this).Size().y / pitch)) + 1;
    for (int i = 0; i < count; ++i)
        slots.push_back(&Group(content.GetNode(), "slot", Along(Edge::Top, pitch)));
    SetItemCount(0);
}

void RecycledList::SetItemCount(int count) {
    itemCount = count;
    content.SetSizeDelta({0, static_cast<float>(count) * pitch});
    // Forgets which item each slot holds, so that LateUpdate fills the rows in view again even
    // where the index is the same.
    itemOfSlot.assign(slots.size(), noItem);
    LateUpdate();
}

void RecycledList::LateUpdate() {
    const int slotCount = static_cast<int>(slots.size());
    const int first = std::max(0, static_cast<int>(Position()));
    for (int index = first; index < first + slotCount; ++index) {
        // The remainder keeps an index in the same slot while it stays in view: with 6 slots,
        // going from first 4 to 5 only moves slot 4 from item 4 to item 10.
        const int slot = index % slotCount;
        slots[slot]->SetActive(index < itemCount);
        if (std::exchange(itemOfSlot[slot], index) == index || index >= itemCount)
            continue;
        RectOf(*slots[slot]).Place(Along(Edge::Top, pitch, {0, static_cast<float>(index) * pitch, 0, 0}));
        onRowNeeded.Raise(slot, index);
    }
}

void RecycledList::ScrollTo(int index) {
    engine::KillTweensOf(*this);
    SetPosition(static_cast<float>(index));
}

engine::Tween RecycledList::SmoothScrollTo(int index, float duration) {
    engine::KillTweensOf(*this);
    const float goal = std::clamp(static_cast<float>(index), 0.f, LastPosition());
    return engine::TweenValue(*this, Position(), goal, duration, [this](float rows) { SetPosition(rows); })
        .SetEase(engine::Ease::InOutQuad);
}

float RecycledList::Position() const {
    return (1 - view.NormalizedPosition()) * LastPosition();
}

void RecycledList::SetPosition(float rows) {
    view.SetNormalizedPosition(LastPosition() > 0 ? 1 - rows / LastPosition() : 1);
}

float RecycledList::LastPosition() const {
    // With 100 items, a pitch of 100 and a view 450 high this is 95.5. A list that fits its view
    // gives 0, which SetPosition must not divide by.
    return std::max(0.f, static_cast<float>(itemCount) - RectOf(*this).Size().y / pitch);
}

} // namespace game
