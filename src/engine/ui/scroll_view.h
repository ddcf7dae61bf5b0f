#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Shows a larger child through its own rectangle and moves it along one axis: by dragging, with inertia and
/// a spring at both ends, and by the wheel. Clear `interactable` to leave the scrolling to code.
class ScrollView : public Control {
public:
    ScrollView(RectTransform& content, Axis axis);

    RectTransform& Content() const { return content; }
    Axis GetAxis() const { return axis; }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls at once, as far as the ends allow, so that a descendant lies at a share of the view: 0 is the
    /// left or bottom edge, 0.5 the middle.
    void ScrollTo(const RectTransform& target, float share = 0.5f);
    void StopMovement();

    /// Notches above 0 go toward the top or left end.
    void OnWheel(float notches);
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;
    void LateUpdate() override;

private:
    /// The least and the greatest `Offset` at rest.
    struct Limits {
        float min;
        float max;
    };

    /// How far the content's left or bottom edge lies from the view's.
    float Offset() const;
    void SetOffset(float offset);
    Limits GetLimits() const;
    float AlongAxis(Vec2 screen) const;
    void Coast();

    RectTransform& content;
    Axis axis;
    bool isDragging = false;
    /// The pointer's place less the offset, as they were at the press.
    float grip = 0;
    float lastOffset = 0;
    float velocity = 0;
    /// What the wheel has asked for and is still to be scrolled.
    float wheelDistance = 0;
};

} // namespace engine
