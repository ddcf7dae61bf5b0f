/*
 * Moves a content rectangle inside a clipped view, with the whole state of scrolling held as one
 * offset along the axis. While a drag lasts, the pointer sets the offset and LateUpdate only
 * measures its speed; after the release, Coast adds up inertia, what is left of the wheel distance
 * and the pull back to the limits. The limits are worked out anew from the current sizes each time
 * they are needed. Jumps from code force the layout first and stop all movement.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/bounds.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float unitsPerNotch = 150;
/// Beyond its ends the content follows only this share of a drag.
constexpr float overdragShare = 0.35f;
/// In units a second.
constexpr float restSpeed = 12;
/// A remaining distance below this is covered in one go.
constexpr float snapDistance = 0.5f;

// Shares for each frame.
constexpr float speedKept = 0.95f;
constexpr float speedKeptBeyondEnd = 0.6f;
constexpr float velocitySmoothing = 0.4f;
constexpr float approachRate = 0.25f;

// Covers a quarter of the distance each frame, so 8 goes to 6 and then 4.5. Without the snap it
// would come ever closer and not arrive.
float StepToward(float distance) {
    return std::abs(distance) < snapDistance ? distance : distance * approachRate;
}

} // namespace

ScrollView::ScrollView(RectTransform& content, Axis axis) : content(content), axis(axis) {
    GetNode().Add<Clip>();
}

float ScrollView::NormalizedPosition() const {
    const Limits limits = GetLimits();
    if (limits.min == limits.max)
        return axis == Axis::Horizontal ? 0 : 1;
    // The offset is greatest when the left or bottom end shows, hence the reversed order. With
    // limits of -700 and 0, an offset of -175 gives 0.25; an overdrag gives values outside 0 to 1.
    return (limits.max - Offset()) / (limits.max - limits.min);
}

void ScrollView::SetNormalizedPosition(float position) {
    // The content's size may still be waiting for the layout at the end of the frame, and the
    // limits depend on it.
    ForceLayout();
    StopMovement();
    const Limits limits = GetLimits();
    SetOffset(Lerp(limits.max, limits.min, Clamp01(position)));
}

void ScrollView::ScrollTo(const RectTransform& target, float share) {
    ForceLayout();
    StopMovement();
    // Measured without the view's own transform, which may be scaled to nothing while a panel eases in.
    Transform toView;
    for (const Node* node = &target.GetNode(); node && node != &GetNode(); node = node->Parent())
        toView = Transform::Of(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toView;
    const Rect box = BoundsOf(target.LocalRect(), toView);
    const Rect& view = GetRect().LocalRect();
    // Share 0 brings the lower edges together and 1 the upper ones. For a view from 0 to 300 and a
    // box from 400 to 500, the shifts are -400 and -200; half way, -300 puts the box at 100 to
    // 200.
    const Vec2 shift = Lerp(view.min - box.min, view.max - box.max, share);
    const Limits limits = GetLimits();
    SetOffset(std::clamp(Offset() + shift[IndexOf(axis)], limits.min, limits.max));
}

void ScrollView::StopMovement() {
    velocity = 0;
    wheelDistance = 0;
}

void ScrollView::OnWheel(float notches) {
    const Limits limits = GetLimits();
    const float wanted = wheelDistance + notches * unitsPerNotch * (axis == Axis::Horizontal ? 1 : -1);
    // Only what the ends allow is kept, so surplus notches don't pile up and a turn the other way
    // answers at once. From -100 with a greatest offset of 0, a wish for 150 leaves 100.
    wheelDistance = std::clamp(Offset() + wanted, limits.min, limits.max) - Offset();
    velocity = 0;
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    StopMovement();
    isDragging = true;
    lastOffset = Offset();
    grip = AlongAxis(pointer.position) - lastOffset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Limits limits = GetLimits();
    const float wanted = AlongAxis(pointer.position) - grip;
    // Within the limits both ends of the Lerp are equal and the content follows fully; 100 beyond
    // an end shows as 35.
    SetOffset(Lerp(std::clamp(wanted, limits.min, limits.max), wanted, overdragShare));
}

void ScrollView::OnPointerUp(const Pointer&) {
    isDragging = false;
}

void ScrollView::OnPointerCancel() {
    isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (isDragging) {
        const float offset = Offset();
        // Stores the new offset while reading the old one. The blend below keeps a single uneven
        // frame from deciding the speed at release.
        const float moved = offset - std::exchange(lastOffset, offset);
        velocity = Lerp(velocity, moved / Time::step, velocitySmoothing);
    } else {
        Coast();
    }
}

void ScrollView::Coast() {
    const Limits limits = GetLimits();
    const float offset = Offset();
    // Zero within the limits, otherwise the signed way back to the nearer one.
    const float pull = std::clamp(offset, limits.min, limits.max) - offset;
    const float wheelStep = StepToward(wheelDistance);
    wheelDistance -= wheelStep;
    velocity *= pull == 0 ? speedKept : speedKeptBeyondEnd;
    if (std::abs(velocity) < restSpeed)
        velocity = 0;
    if (const float step = velocity * Time::step + wheelStep + StepToward(pull); step != 0)
        SetOffset(offset + step);
}

float ScrollView::Offset() const {
    // Adds the content's local position directly to its corner, which holds when the content is a
    // direct child of the view and is neither scaled nor turned.
    return (content.GetNode().LocalPosition() + content.LocalRect().min -
            GetRect().LocalRect().min)[IndexOf(axis)];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content.AnchoredPosition();
    // Shifting by the difference works for whatever anchors the content has and leaves the other
    // axis alone.
    position[IndexOf(axis)] += offset - Offset();
    content.SetAnchoredPosition(position);
}

ScrollView::Limits ScrollView::GetLimits() const {
    const float spare = (GetRect().Size() - content.Size())[IndexOf(axis)];
    // A view of 300 with content of 1000 gives -700 to 0: at 0 the left or bottom edges meet, at
    // -700 the right or top ones.
    if (spare < 0)
        return {spare, 0};
    // Content that fits rests where its pivot says.
    const float rest = spare * content.Pivot()[IndexOf(axis)];
    return {rest, rest};
}

float ScrollView::AlongAxis(Vec2 screen) const {
    return GetRect().ScreenToLocal(screen)[IndexOf(axis)];
}

} // namespace engine
