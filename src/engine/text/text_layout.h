#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Painter;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    /// The height of the em square, in the units of the box.
    float size = 36;
    Color color;
    Color outlineColor = colors::ink;
    /// As a share of the size; 0 for none.
    float outlineWidth = 0.09f;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    /// Breaks lines at the box's width. A line feed always breaks. Such running text is flush right, not
    /// left, when it reads from right to left.
    bool wrap = false;
    /// Lowers the size, down to `minSize`, until the text fits the box.
    bool shrinkToFit = true;
    float minSize = 0;
    /// The text already runs from left to right in its final forms: it is neither reordered nor reshaped.
    bool inDisplayOrder = false;
    /// Draws small letters as capitals.
    bool allCapitals = false;
    /// A family that is tried before the standard ones.
    std::string font;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text, shaped, ordered and broken into lines for a box of one size. Making one is the costly part:
/// keep it until the text, the style or the box's size changes.
class TextLayout {
public:
    /// A side of the box may be `infinity`, to learn how much room the text would like.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize);

    /// The room that the lines take, after any shrinking.
    Vec2 Size() const { return size; }
    float FontSize() const { return style.size; }
    int LineCount() const { return static_cast<int>(lineWidths.size()); }

    /// Aligned within `box`. `color` replaces the style's, and its alpha also fades the outline. With a
    /// `drop`, a share of the size, the outline is repeated that much lower.
    void Draw(Painter& painter, const Rect& box, Color color, float drop = 0) const;

private:
    struct PlacedGlyph {
        const Font* font;
        unsigned index;
        int line;
        /// In ems from the start of its line, at the height of the first baseline.
        Vec2 offset;
    };

    void DrawGlyphs(Painter& painter, const Rect& box, float outlineWidth, Color color) const;

    TextStyle style;
    Vec2 size{0, 0};
    std::vector<PlacedGlyph> glyphs;
    /// In ems.
    std::vector<float> lineWidths;
};

/// Whether the installed fonts can show every character of the text.
bool HasGlyphs(std::string_view text);

} // namespace engine
