#pragma once

#include "engine/core/data.h"
#include "engine/render/particle_system.h"

namespace game {

/// From an array of emitters, back to front. The keys are the fields of `EmitterDef`, and only "picture" is
/// needed. A range is `[min, max]`; "endColor" defaults to "color".
engine::ParticleSystemDef ReadParticleSystem(const engine::Data& emitters);

} // namespace game
