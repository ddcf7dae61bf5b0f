#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

#include <optional>

namespace engine {

/// What `fillAmount` uncovers: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture over its rectangle, or without one a plain colour.
class Image : public Graphic {
public:
    explicit Image(Picture picture = {}, Color color = {}) : Graphic(color), picture(picture) {}

    void Draw(Painter& painter) const override;

    Picture picture;
    /// Fits the picture into the rectangle instead of stretching it. Not for sliced or repeating pictures.
    bool keepAspect = true;
    /// The picture's rim, in its pixels, that keeps its size while the middle stretches.
    std::optional<Insets> slices;
    /// Shows this part of the endlessly repeated picture, one repeat being 1 by 1.
    std::optional<Rect> uvRect;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Shown as empty below 0 and as full above 1.
    float fillAmount = 1;

private:
    void DrawSliced(Painter& painter) const;
    void DrawFilled(Painter& painter, const Rect& box) const;
};

} // namespace engine
