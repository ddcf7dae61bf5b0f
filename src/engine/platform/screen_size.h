#pragma once

#include "engine/core/maths.h"

#include <string>

namespace engine {

inline constexpr Vec2i smallestScreen{480, 270};
inline constexpr Vec2i largestScreen{8192, 8192};

/// From a text such as "1280x720". Throws `std::invalid_argument` for anything else, or outside the limits.
Vec2i ParseScreenSize(const std::string& text);

} // namespace engine
