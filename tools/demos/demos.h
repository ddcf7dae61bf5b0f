#pragma once

#include "contracts/common.h"

namespace demos {

using namespace game;

class Visitor;

/// Plays a demo through once, and throws when it does not respond as it should.
using Rehearsal = std::function<void(Visitor&)>;

// Each builds its scene under `root`.
Rehearsal BuildPixelDemo(Node& root);
Rehearsal BuildMaskedPixelDemo(Node& root);
Rehearsal BuildWalkerDemo(Node& root);
Rehearsal BuildMoleDemo(Node& root);
Rehearsal BuildSpadeDemo(Node& root);
Rehearsal BuildVehicleDemo(Node& root);
Rehearsal BuildLeaderboardDemo(Node& root);
Rehearsal BuildRankDemo(Node& root);
Rehearsal BuildPrivacyDemo(Node& root);
Rehearsal BuildLookupDemo(Node& root);

} // namespace demos
