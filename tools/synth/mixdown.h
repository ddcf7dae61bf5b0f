#pragma once

#include "recipe.h"

#include <array>
#include <vector>

namespace synth {

using StereoSample = std::array<double, 2>;
using Signal = std::vector<StereoSample>;

/// The finished sound: at the recipe's loudness, below full scale, and either fading to zero or looping
/// without a seam.
Signal MixDown(const Recipe& recipe);

} // namespace synth
