#pragma once

#include "contracts/common.h"
#include "contracts/game_mode.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// The colours in which the panels write of the two sides.
struct SideColors {
    /// White for a vehicle without a side.
    Color Of(TeamType team) const {
        return team == TeamType::Red ? redColor : team == TeamType::Blue ? blueColor : engine::colors::white;
    }

    Color redColor;
    Color blueColor;
};

} // namespace game
