/*
 * Finds what a press at a screen point hits, by walking the canvases in the reverse of their
 * drawing order. The first blocking widget met is therefore the frontmost, and the press goes to
 * the nearest active control at or above it. Groups can take a whole subtree out of the walk,
 * while a clip cuts off only the children.
 */
#include "engine/ui/widget_tree.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

#include <ranges>

namespace engine {
namespace {

Widget* BlockerIn(const Node& node, Vec2 screen) {
    if (const auto* group = ActiveOn<CanvasGroup>(node); group && !group->blocksRaycasts)
        return nullptr;

    if (const auto* clip = ActiveOn<Clip>(node); !clip || clip->GetRect().CoversScreenPoint(screen))
        for (const Node* child : node.Children() | std::views::reverse)
            if (Widget* blocker = IsWalked(*child) ? BlockerIn(*child, screen) : nullptr)
                return blocker;

    // The node's own widgets are drawn behind its children, so they are tried after them. The clip
    // above does not apply to them.
    for (Component* component : node.Components()) {
        auto* widget = dynamic_cast<Widget*>(component);
        if (widget && widget->blocksInput && widget->IsActive() &&
            widget->GetRect().CoversScreenPoint(screen))
            return widget;
    }
    return nullptr;
}

} // namespace

bool IsWalked(const Node& child) {
    if (!child.IsActiveInHierarchy())
        return false;
    const auto* group = ActiveOn<CanvasGroup>(child);
    // A nested canvas is left out because it has its own place in the sort order, and `BlockerAt`
    // starts a walk from it.
    return (!group || group->alpha > 0) && !child.Get<Canvas>();
}

Widget* BlockerAt(Vec2 screen) {
    const std::vector<Canvas*> canvases = UiSystem::Instance().SortedCanvases();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        const GroupState state = GroupStateOf(canvas->GetNode());
        if (state.alpha > 0 && state.blocksRaycasts)
            if (Widget* blocker = BlockerIn(canvas->GetNode(), screen))
                return blocker;
    }
    return nullptr;
}

Control* ControlAt(Vec2 screen) {
    const Widget* blocker = BlockerAt(screen);
    // A blocker without a control still swallows the press: nothing behind it is tried.
    return blocker ? ActiveAbove<Control>(&blocker->GetNode()) : nullptr;
}

} // namespace engine
