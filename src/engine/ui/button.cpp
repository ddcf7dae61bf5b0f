/*
 * Turns pointer events into clicks and into two animated values, one for the press and one for the
 * hover. The events only set a goal; the values are computed from the real clock whenever they are
 * read, and `Adjust` turns them into a scale about the button's centre. A click is raised on
 * release, not on press.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/widget_tree.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float pressTime = 0.05f;
constexpr float releaseTime = 0.16f;
/// How many units its longer side gains under the mouse and loses under a press.
constexpr float hoverGrowth = 8;
constexpr float pressShrinkage = 14;
constexpr float maxScaleChange = 0.08f;
constexpr float disabledOpacity = 0.55f;

} // namespace

float Button::Glide::Value() const {
    const auto elapsed = static_cast<float>(Time::RealElapsed() - since);
    // The direction picks the duration, so the hover also rises in the press time and falls in the
    // release time.
    return Lerp(from, to, Eased(Ease::OutQuad, Clamp01(elapsed / (to > from ? pressTime : releaseTime))));
}

void Button::Glide::Toward(bool on) {
    // Starts from the present value, so a reversal halfway does not jump. An unchanged goal is
    // ignored, or each drag event would restart the motion.
    if (const float goal = on ? 1 : 0; goal != to)
        *this = {Value(), goal, Time::RealElapsed()};
}

void Button::Click() {
    if (!IsInteractable())
        return;
    PlayOneShot("click");
    Log::Guarded("a button's handler", [this] { onClick.Raise(); });
}

void Button::Adjust(Appearance& appearance) const {
    // Looks at the button's own flag, whereas `Click` asks `IsInteractable()`.
    if (!interactable && fadesWhenDisabled)
        appearance.opacity *= disabledOpacity;
    if (!animated)
        return;
    const Rect& box = GetRect().LocalRect();
    // Units become a share of the longer side: a button 200 wide grows by 8 / 200 = 4% under the
    // mouse and shrinks by 3% when also pressed. The limit of 8% holds small buttons back.
    const float change = (hoverGrowth * Highlight() - pressShrinkage * Depression()) /
                         std::max({box.Size().x, box.Size().y, 1.f});
    appearance.ScaleAbout(box.Center(), 1 + std::clamp(change, -maxScaleChange, maxScaleChange));
}

void Button::OnPointerDown(const Pointer&) {
    depression.Toward(true);
}

void Button::OnDrag(const Pointer& pointer) {
    // Springs back while the pointer is outside and sinks again when it returns.
    depression.Toward(GetRect().CoversScreenPoint(pointer.position));
}

void Button::OnPointerUp(const Pointer& pointer) {
    depression.Toward(false);
    // Not when the pointer has left it, or something has come to cover it.
    if (ControlAt(pointer.position) == this)
        Click();
}

void Button::OnPointerCancel() {
    depression.Toward(false);
}

void Button::OnHover(bool isOver) {
    highlight.Toward(isOver);
}

} // namespace engine
