#pragma once

#include "contracts/common.h"

namespace game {

class TutorialFadeContainer;
struct LobbyScreen;

/// The fade, the hand, and a listener for each button that the tutorial points at; on a canvas of its own.
TutorialFadeContainer& BuildMenuTutorial(Node& root, const LobbyScreen& lobby);

} // namespace game
