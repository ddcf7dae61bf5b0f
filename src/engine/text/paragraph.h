#pragma once

#include "engine/text/shaping.h"

namespace engine {

struct TextStyle;

/// A text without line feeds that has been shaped once, so that it can be tried at many widths cheaply.
/// Widths are in ems.
class Paragraph {
public:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    Paragraph(std::u32string text, const TextStyle& style);

    /// From top to bottom. A word that is wider than a line is split only if `splitsWords`.
    std::vector<Line> Wrap(float maxWidth, bool splitsWords) const;
    std::vector<ShapedGlyph> GlyphsOf(const Line& line) const;

private:
    /// Without the blanks at its end.
    Line LineOf(std::size_t begin, std::size_t end) const;
    std::size_t EndOfLine(std::size_t begin, float maxWidth, bool splitsWords) const;

    std::u32string text;
    std::string family;
    Direction direction;
    std::vector<ShapedGlyph> glyphs;
    /// For each position, and for the end of the text.
    std::vector<float> widthBefore;
    std::vector<bool> mayBreakBefore;
};

} // namespace engine
