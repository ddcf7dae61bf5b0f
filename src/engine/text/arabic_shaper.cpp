/*
 * Cuts the text at line feeds and has FriBidi shape and reorder each line by itself, by way of
 * UTF-32.
 */
#include "engine/text/arabic_shaper.h"

#include "engine/text/utf8.h"

#include <fribidi.h>

#include <vector>

namespace engine {
namespace {

/// What FriBidi leaves in the place of the second letter of a ligature.
constexpr FriBidiChar ligatureFiller = FRIBIDI_CHAR_FILL;

std::string ShapeLine(std::string_view line) {
    const std::u32string characters = DecodeUtf8(line);
    const std::vector<FriBidiChar> logical(characters.begin(), characters.end());
    std::vector<FriBidiChar> visual(logical.size());
    // Leaves the direction to be found from each line's own letters, so lines may differ.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (logical.empty() || !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()),
                                            &direction, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);
    std::erase(visual, ligatureFiller);
    return EncodeUtf8(std::u32string(visual.begin(), visual.end()));
}

} // namespace

std::string ShapeArabic(std::string_view text) {
    std::string shaped;
    // What follows the last feed is shaped by the return, so the text keeps exactly as many feeds
    // as it had.
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1))
        shaped += ShapeLine(text.substr(0, end)) + '\n';
    return shaped + ShapeLine(text);
}

} // namespace engine
