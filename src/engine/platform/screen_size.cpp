/*
 * Reads a width and a height from a text and throws unless both lie within the limits.
 */
#include "engine/platform/screen_size.h"

#include <fmt/core.h>

#include <sstream>

namespace engine {

Vec2i ParseScreenSize(const std::string& text) {
    std::istringstream stream(text);
    Vec2i size;
    char separator = 0;
    // Reading the last number must reach the end of the text: "1280x720" does, while "1280x720p"
    // stops before the p, so eof() is false and the text is refused.
    const bool isWellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    if (!isWellFormed || size.x < smallestScreen.x || size.y < smallestScreen.y || size.x > largestScreen.x ||
        size.y > largestScreen.y)
        throw std::invalid_argument(fmt::format("\"{}\" is not a size between {}x{} and {}x{}", text,
                                                smallestScreen.x, smallestScreen.y, largestScreen.x,
                                                largestScreen.y));
    return size;
}

} // namespace engine
