#pragma once

#include "scenes/world/level_file.h"

#include <memory>

namespace game {

struct FootballLevelInfo;

/// The goals, the markings and the kick-off point.
std::unique_ptr<FootballLevelInfo> BuildPitch(Node& root, const Pitch& pitch);

/// A pitch is two islands, so that bots leap between them. This draws them as one hollow rock, with no edge
/// strip along the joints that their outlines share. Neither may be dug afterwards.
void HideJoints(Node& floor, Node& roof, Picture edge);

} // namespace game
