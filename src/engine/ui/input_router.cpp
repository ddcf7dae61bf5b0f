/*
 * Keeps one `Press` for each pointer that is down and sends that pointer's later events to the
 * press's target, wherever the pointer has moved. A scroll view noted at the start of a press can
 * take it over during the drag. `Deliver` first drops controls that have stopped being
 * interactable, then handles the frame's events in order, and settles the hover and the wish for
 * text input last, when their outcome is known.
 */
#include "engine/ui/input_router.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_tree.h"

#include <algorithm>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

/// A press that moves further than this many units along a scroll view is a drag.
constexpr float dragThreshold = 16;

// The reference is emptied before the call, so the target is already gone from the press while its
// handler runs.
void Cancel(Ref<Control>& target) {
    if (const Ref<Control> control = std::exchange(target, nullptr))
        control->OnPointerCancel();
}

} // namespace

void InputRouter::Deliver() {
    Input& input = Input::Instance();
    Log::Guarded("the interface's input", [this] { LetGoOfHiddenControls(); });
    for (const InputEvent& event : input.Events())
        Log::Guarded("the interface's input",
                     [&] { std::visit([this](const auto& e) { Handle(e); }, event); });

    // The flag is cleared even while something is pressed. The mouse's release sets it again, so
    // the hover catches up in that frame.
    if (std::exchange(mouseMoved, false) && presses.empty())
        SetHovered(ControlAt(input.MousePosition()));
    input.wantsTextInput = bool(editedField);
}

void InputRouter::Handle(const PointerEvent& event) {
    mouseMoved |= event.id == PointerEvent::mouseId;
    if (event.phase == Phase::Move) {
        if (const auto press = std::ranges::find(presses, event.id, &Press::id); press != presses.end())
            Drag(*press, event.position);
    } else if (event.button == MouseButton::Left) {
        // A pointer that goes down again without a release has its old press cancelled here, which
        // keeps `presses` to one entry per id.
        EndPress(event);
        if (event.phase == Phase::Down)
            BeginPress(event);
    }
}

void InputRouter::Handle(const KeyEvent& event) {
    if (editedField)
        editedField->Press(event);
}

void InputRouter::Handle(const TextEvent& event) {
    if (editedField)
        editedField->Type(event.text);
}

void InputRouter::Handle(const WheelEvent& event) {
    const Widget* blocker = BlockerAt(event.position);
    auto* view = ActiveAbove<ScrollView>(blocker ? &blocker->GetNode() : nullptr);
    if (view && view->IsInteractable())
        view->OnWheel(event.notches.y - event.notches.x);
    // Scrolling moves the content under a resting mouse, so the hover has to be looked up again.
    mouseMoved = true;
}

void InputRouter::BeginPress(const PointerEvent& event) {
    if (!Input::Instance().multiTouchEnabled && !presses.empty())
        return;
    if (editedField && ControlAt(event.position) != editedField.Get())
        editedField->EndEdit();

    // Looked up again, since ending the edit runs handlers that may have changed what lies here.
    Control* control = ControlAt(event.position);
    const bool answers = IsFree(control);
    Press press{event.id, event.position, answers ? control : nullptr};
    if (control && !(answers && control->KeepsDrag()))
        press.scroller = ActiveAbove<ScrollView>(&control->GetNode());
    // The press is stored before any handler runs, so `IsFree` already counts its target as taken.
    presses.push_back(press);

    if (IsFree(press.scroller.Get()))
        press.scroller->StopMovement();
    if (press.target)
        press.target->OnPointerDown({event.position});
}

void InputRouter::Drag(Press& press, Vec2 position) {
    if (IsFree(press.scroller.Get())) {
        // Only movement along the view's axis counts. At 2 pixels per unit the threshold is 32
        // pixels.
        const float distance = std::abs((position - press.start)[IndexOf(press.scroller->GetAxis())]);
        if (distance > dragThreshold * Canvas::PixelsPerUnit()) {
            Cancel(press.target);
            press.target = std::exchange(press.scroller, nullptr).Get();
            // Pressing the view at the original start lets the drag below cover the whole
            // distance, including the part before the threshold.
            press.target->OnPointerDown({press.start});
        }
    }
    if (press.target)
        press.target->OnDrag({position});
}

void InputRouter::EndPress(const PointerEvent& event) {
    const auto found = std::ranges::find(presses, event.id, &Press::id);
    if (found == presses.end())
        return;
    // Copied and erased first, so the control counts as free while its handler runs.
    Press press = *found;
    presses.erase(found);

    if (event.phase == Phase::Up && press.target && press.target->IsInteractable())
        press.target->OnPointerUp({event.position});
    else
        Cancel(press.target);
}

bool InputRouter::IsFree(const Control* control) const {
    return control && control->IsInteractable() &&
           std::ranges::none_of(presses, [&](const Press& press) { return press.target.Get() == control; });
}

void InputRouter::LetGoOfHiddenControls() {
    // A cancelled press stays in the list without a target until its pointer is released, so a
    // scroll view may still take it over.
    for (Press& press : presses)
        if (press.target && !press.target->IsInteractable())
            Cancel(press.target);
    if (hovered && !hovered->IsInteractable())
        SetHovered(nullptr);
    if (editedField && !editedField->IsInteractable())
        editedField->EndEdit();
}

void InputRouter::SetHovered(Control* control) {
    if (control && !control->IsInteractable())
        control = nullptr;
    if (hovered.Get() == control)
        return;
    if (hovered)
        hovered->OnHover(false);
    hovered = control;
    if (hovered)
        hovered->OnHover(true);
}

} // namespace engine
