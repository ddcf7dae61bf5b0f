/*
 * Keeps a number within a range and shows it through the fill and the handle. A drag becomes a
 * value for SetValue, which compares after limiting and rounding, so a drag that ends on the same
 * number raises nothing.
 */
#include "engine/ui/slider.h"

namespace engine {

Slider::Slider(Image& fill, RectTransform& handle, const Range& range) : fill(fill), handle(handle) {
    SetRange(range);
}

void Slider::SetValue(float newValue) {
    const float oldValue = value;
    SetValueWithoutNotify(newValue);
    if (value != oldValue)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::fmax(range.min, std::fmin(range.wholeNumbers ? std::round(newValue) : newValue, range.max));
    // An empty range shows as 0 instead of dividing by zero.
    const float share = range.max > range.min ? (value - range.min) / (range.max - range.min) : 0;
    fill.fillAmount = share;
    // Both x anchors get the same share, so the handle keeps its width.
    handle.SetAnchors({share, handle.AnchorMin().y}, {share, handle.AnchorMax().y});
}

void Slider::SetRange(const Range& newRange) {
    range = newRange;
    SetValueWithoutNotify(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect& box = GetRect().LocalRect();
    SetValue(
        Lerp(range.min, range.max, (GetRect().ScreenToLocal(pointer.position).x - box.min.x) / box.Size().x));
}

} // namespace engine
