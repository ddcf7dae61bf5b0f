#pragma once

#include <string>

namespace Orvet::UnicodeToKruti {

/// Devanagari in the glyph encoding of the legacy Hindi fonts, which put their shapes in the places of Latin
/// letters, in the order in which they are seen. In any other font the result is gibberish.
std::string Convert(const std::string& text);

} // namespace Orvet::UnicodeToKruti
