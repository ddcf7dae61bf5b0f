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
/// An empty room that is scaled like the scenery, for things that stand in it.
Node& BuildStage(Node& parent, const engine::Placement& at);
/// The ring and stars that celebrate a purchase, about 900 units across.
engine::ParticleSystem& BuildSparks(Node& node);

} // namespace game
