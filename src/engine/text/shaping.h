#pragma once

#include "engine/core/maths.h"

#include <string>
#include <vector>

namespace engine {

class Font;

enum class Direction {
    LeftToRight,
    RightToLeft,
    /// From left to right, whatever the script.
    AsWritten,
};

struct ShapedGlyph {
    const Font* font;
    unsigned index;
    /// The position in the text of the character that it stands for.
    std::size_t character;
    /// In ems.
    Vec2 offset;
    float advance;
};

/// That of the first letter.
Direction DirectionOfParagraph(std::u32string_view text);
bool HasRightToLeftLetters(std::u32string_view text);

/// The glyphs of one line, from left to right, each from the first font that has it.
std::vector<ShapedGlyph> Shape(std::u32string_view line, Direction direction, const std::string& family);

} // namespace engine
