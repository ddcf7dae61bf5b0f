#pragma once

#include "engine/ui/control.h"

// The rules by which drawing, input and inspection all walk a canvas.
namespace engine {

/// The first active `T` of the node, or null.
template <typename T>
T* ActiveOn(const Node& node) {
    for (Component* component : node.Components())
        if (T* found = dynamic_cast<T*>(component); found && component->IsActive())
            return found;
    return nullptr;
}

/// The nearest active `T` at or above the node, or null.
template <typename T>
T* ActiveAbove(const Node* node) {
    for (; node; node = node->Parent())
        if (T* found = ActiveOn<T>(*node))
            return found;
    return nullptr;
}

/// Whether a walk goes on into this child: it is active, not transparent, and no canvas of its own.
bool IsWalked(const Node& child);

/// The frontmost widget that stops a press at the screen point, or null.
Widget* BlockerAt(Vec2 screen);
/// The control to which that press goes, or null.
Control* ControlAt(Vec2 screen);

} // namespace engine
