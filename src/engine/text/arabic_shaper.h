#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Gives Arabic letters their joined forms and puts each line into the order in which it is seen, from left
/// to right: for a text that is drawn with `TextStyle::inDisplayOrder`.
std::string ShapeArabic(std::string_view text);

} // namespace engine
