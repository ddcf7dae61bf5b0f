#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace engine {

/// A finger or the mouse, in screen pixels.
struct Pointer {
    Vec2 position;
};

/// A widget that answers presses within its rectangle. It holds one pointer at a time, from the press until
/// either the release or a cancellation.
class Control : public Widget {
public:
    Control() { blocksInput = true; }

    /// Whether it is active, shown and interactable, as are the groups above it.
    bool IsInteractable() const { return interactable && IsActive() && TakesInput(GetNode()); }

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// The press ends without a release: the control was hidden, the window lost the focus, or a scroll view
    /// took the drag over.
    virtual void OnPointerCancel() {}
    virtual void OnHover(bool /*isOver*/) {}
    /// Whether a drag that began here stays here, although a scroll view lies above.
    virtual bool KeepsDrag() const { return true; }

    bool interactable = true;
};

} // namespace engine
