#pragma once

#include "contracts/common.h"
#include "engine/ui/placement.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PreviewSkinContainer;

struct Workshop {
    PreviewSkinContainer& preview;
    engine::ParticleSystem& upgradeSparks;
};

/// The garage's scenery. The podium and its props keep within `stage`; wall and floor cover the screen.
Workshop BuildWorkshop(Node& parent, const engine::Placement& stage);

} // namespace game
