#pragma once

#include "terrain/polygon/polygons.h"

#include <cstdint>

namespace Mirthwell::Dll::Trov::Triangulator {

/// Clips the ears of a counter-clockwise outline into 3(n - 2) indices of clockwise triangles. When it runs
/// out of ears the remaining indices are 0, and draw nothing.
std::vector<std::uint32_t> Triangulate(const Polygon& polygon);

} // namespace Mirthwell::Dll::Trov::Triangulator
