#pragma once

#include "contracts/common.h"
#include "engine/core/tween.h"
#include "engine/ui/scroll_view.h"

namespace game {

/// A vertical list of any length that owns only as many rows as fit its view, and moves each one that scrolls
/// out to the other end. Its node is the view, and must have its final height.
class RecycledList : public engine::Component {
public:
    /// Rows are `pitch` apart.
    explicit RecycledList(float pitch);

    /// The empty rectangles for the owner to build its rows in.
    const std::vector<Node*>& Slots() const { return slots; }
    /// Also has every row in view filled anew.
    void SetItemCount(int count);

    /// Brings that item to the top of the view, as far as the list's ends allow.
    void ScrollTo(int index);
    engine::Tween SmoothScrollTo(int index, float duration);

    void LateUpdate() override;

    /// A slot now stands for another item.
    Event<int /*slot*/, int /*index*/> onRowNeeded;

private:
    /// In rows from the top.
    float Position() const;
    void SetPosition(float rows);
    float LastPosition() const;

    float pitch;
    engine::RectTransform& content;
    engine::ScrollView& view;
    std::vector<Node*> slots;
    std::vector<int> itemOfSlot;
    int itemCount = 0;
};

} // namespace game
