#pragma once

#include "terrain/polygon/polygons.h"

namespace Mirthwell::Dll::Trov::Algorithm {

/// Appends the outlines of `a` (counter-clockwise) minus `b` (clockwise) to `shapes`. An edge of `a` that is
/// crossed twice may add a two-point scrap, which has no area.
///
/// Where the outlines merely touch, `b` is shrunk in place and tried again, `tries` times in all. Fails, and
/// leaves `shapes` alone, when that does not help or when the outlines do not cross.
bool TryGetShapes(std::vector<Polygon>& shapes, const Polygon& a, Polygon& b, int tries);

} // namespace Mirthwell::Dll::Trov::Algorithm
