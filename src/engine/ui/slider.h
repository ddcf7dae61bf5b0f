#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// Picks a number by a press or drag along its width.
class Slider : public Control {
public:
    struct Range {
        float min = 0;
        float max = 1;
        bool wholeNumbers = false;
    };

    /// `handle` is a child; the slider moves it from its left edge to its right.
    Slider(Image& fill, RectTransform& handle, const Range& range);

    float Value() const { return value; }
    /// Raises `onValueChanged` when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetRange(const Range& newRange);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    Event<float> onValueChanged;

private:
    Image& fill;
    RectTransform& handle;
    Range range;
    float value = 0;
};

} // namespace engine
