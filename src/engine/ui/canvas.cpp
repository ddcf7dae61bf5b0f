/*
 * Maps between screen pixels and canvas units, and keeps the canvas's rectangle at the screen's
 * size, centred on the origin. All conversions derive from the current screen size, so they agree
 * with one another.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/input.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {
namespace {

/// A minimised window may report no size at all.
Vec2 ScreenSize() {
    // At least one pixel each way, since the scale derived from this is a divisor.
    const Vec2 size = Input::Instance().screenSize;
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

} // namespace

Canvas::Canvas(int sortOrder) : sortOrder(sortOrder), rect(RectOf(GetNode())) {
    UiSystem::Instance().canvases.push_back(this);
    Fit();
}

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = ScreenSize() / referenceSize;
    // The smaller ratio wins: 2560 by 1080 pixels give a scale of 1 and a canvas 2560 units wide.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return ScreenSize() / PixelsPerUnit();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
    return (screen - ScreenSize() / 2.f) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) {
    return ToScreen().Apply(point);
}

Transform Canvas::ToScreen() {
    const float scale = PixelsPerUnit();
    return {{scale, 0}, {0, scale}, ScreenSize() / 2.f};
}

void Canvas::Fit() {
    // Writes only what differs, so repeated calls on an unchanged screen alter nothing.
    if (const Vec2 size = Size(); rect.OwnSize() != size)
        rect.Place(Sized(size));
    if (GetNode().Position() != Vec2{0, 0})
        rect.SetWorldPosition({0, 0});
}

void Canvas::OnEnable() {
    Fit();
}

} // namespace engine
