#pragma once

#include "recipe.h"

#include <vector>

namespace synth {

constexpr int sampleRate = 44100;

/// One note in mono, from its attack to the end of its release. It starts and ends at zero.
std::vector<double> RenderNote(const Note& note, unsigned noiseSeed);

} // namespace synth
