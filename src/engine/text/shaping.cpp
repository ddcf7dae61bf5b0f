/*
 * Turns a line into placed glyphs: ChooseFonts picks a font per character, raqm orders and shapes
 * the runs, and Shape converts the result to ems. Raqm's clusters are positions in the text it was
 * given, so `fonts` and `text` must stay equally long, prefix included.
 */
#include "engine/text/shaping.h"

#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

#include <fribidi.h>
#include <raqm.h>

#include <algorithm>

namespace engine {
namespace {

/// A mark must come from its letter's font to be placed on it. A blank does too, because each change of font
/// is shaped apart, which is slow.
std::vector<const Font*> ChooseFonts(std::u32string_view line, const std::string& family) {
    std::vector<const Font*> fonts;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const bool isInnerBlank = index > 0 && line[index] == U' ';
        // When the letter's font lacks the mark or blank, it is looked up like any other
        // character.
        const bool staysWithLetter =
            (isInnerBlank || ContinuesCluster(line, index)) && fonts.back()->Has(line[index]);
        fonts.push_back(staysWithLetter ? fonts.back()
                                        : &FontLibrary::Instance().FontFor(line[index], family));
    }
    return fonts;
}

} // namespace

Direction DirectionOfParagraph(std::u32string_view text) {
    // Digits and blanks are passed over, so a number before a Hebrew word does not make the text
    // left-to-right.
    for (const char32_t character : text)
        if (const FriBidiCharType type = fribidi_get_bidi_type(character); FRIBIDI_IS_LETTER(type))
            return FRIBIDI_IS_RTL(type) ? Direction::RightToLeft : Direction::LeftToRight;
    return Direction::LeftToRight;
}

bool HasRightToLeftLetters(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char32_t character) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(character)); });
}

std::vector<ShapedGlyph> Shape(std::u32string_view line, Direction direction, const std::string& family) {
    // Needed for fonts.front() below, which requires at least one character.
    if (line.empty())
        return {};
    std::vector<std::uint32_t> text(line.begin(), line.end());
    std::vector<const Font*> fonts = ChooseFonts(line, family);
    const std::size_t prefix = direction == Direction::AsWritten ? 1 : 0;
    // A left-to-right override keeps raqm from reordering text that is already in display order.
    // For other directions the prefix is 0 and nothing is inserted.
    text.insert(text.begin(), prefix, FRIBIDI_CHAR_LRO);
    fonts.insert(fonts.begin(), prefix, fonts.front());

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> raqm(raqm_create(), raqm_destroy);
    raqm_set_text(raqm.get(), text.data(), text.size());
    raqm_set_par_direction(raqm.get(),
                           direction == Direction::RightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Matches LoadOutline, so the advances are those of the unhinted outlines and scale to any
    // size.
    raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
    for (std::size_t index = 0; index < text.size(); ++index)
        raqm_set_freetype_face_range(raqm.get(), fonts[index]->Face(), index, 1);

    std::size_t count = 0;
    // If the layout fails, count stays 0 and the result is empty.
    const raqm_glyph_t* shaped = raqm_layout(raqm.get()) ? raqm_get_glyphs(raqm.get(), &count) : nullptr;
    std::vector<ShapedGlyph> glyphs;
    // Takes the prefix off again: with a prefix of 1, cluster 3 becomes character 2, and the
    // override's own cluster 0 becomes 0 instead of wrapping round.
    for (const raqm_glyph_t& glyph : std::span(shaped, count))
        glyphs.push_back({.font = fonts[glyph.cluster],
                          .index = glyph.index,
                          .character = std::max<std::size_t>(glyph.cluster, prefix) - prefix,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) / Font::stepsPerEm,
                          .advance = glyph.x_advance / Font::stepsPerEm});
    return glyphs;
}

} // namespace engine
