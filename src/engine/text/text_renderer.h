#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

#include <optional>

namespace engine {

/// A text in the world, in a box that is centred on its node. The box and the style's size are in world
/// units.
class TextRenderer : public Drawable {
public:
    TextRenderer(std::string text, TextStyle style, Vec2 boxSize, Sorting sorting);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    void Draw(Painter& painter) const override;

    /// Starts as the style's.
    Color color;

private:
    std::string text;
    TextStyle style;
    Vec2 boxSize;
    /// Made when first drawn, so that a game without a window shapes nothing.
    mutable std::optional<TextLayout> layout;
};

} // namespace engine
