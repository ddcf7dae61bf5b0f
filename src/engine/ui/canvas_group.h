#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades its node and all below it, and switches their input. At alpha 0 they are neither drawn nor hit.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;
    /// When false, controls still stop presses but do not answer them.
    bool interactable = true;
    /// When false, presses pass through to what is behind.
    bool blocksRaycasts = true;
};

/// What the enabled groups at and above a node come to together.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState GroupStateOf(const Node& node);
/// Whether the node is active and no group at or above it is transparent.
bool IsShown(const Node& node);
/// Whether it is shown and every group at or above it lets it take input.
bool TakesInput(const Node& node);

} // namespace engine
