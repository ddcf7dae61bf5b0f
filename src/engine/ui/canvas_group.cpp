/*
 * Combines the groups from a node up to its root: alphas multiply, so 0.5 within 0.5 gives 0.25,
 * and a single false switches a flag off. The result is worked out anew at each call.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace engine {

GroupState GroupStateOf(const Node& node) {
    GroupState state;
    for (const Node* above = &node; above; above = above->Parent()) {
        // Disabled groups have no say, as if absent.
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled()) {
            state.alpha *= Clamp01(group->alpha);
            state.interactable &= group->interactable;
            state.blocksRaycasts &= group->blocksRaycasts;
        }
    }
    return state;
}

bool IsShown(const Node& node) {
    return node.IsActiveInHierarchy() && GroupStateOf(node).alpha > 0;
}

bool TakesInput(const Node& node) {
    if (!node.IsActiveInHierarchy())
        return false;
    const GroupState state = GroupStateOf(node);
    return state.alpha > 0 && state.interactable && state.blocksRaycasts;
}

} // namespace engine
