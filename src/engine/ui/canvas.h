#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// The top of a tree of widgets. It covers the screen, scaled so that the reference size just fits: a wider
/// screen has more units across, a taller one more units up. A canvas inside another is sorted on its own.
class Canvas : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    explicit Canvas(int sortOrder = 0);

    static float PixelsPerUnit();
    /// The screen in canvas units.
    static Vec2 Size();
    /// Canvas points are units from the centre; screen points are pixels from the bottom left.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 point);
    /// The same as a map, which takes the world transform of a widget's node on to the screen.
    static Transform ToScreen();

    /// Follows the screen's size; the system calls it.
    void Fit();

    /// Higher is in front.
    int sortOrder;

private:
    void OnEnable() override;

    RectTransform& rect;
};

} // namespace engine
