#pragma once

#include "contracts/common.h"
#include "engine/core/tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Turns the lobby's single start button over like a card, to reveal the solo and team buttons.
engine::Tween ShowButtonsAnim(Node& mainButton, engine::CanvasGroup& splitButtonContainer, float animTime,
                              engine::Ease animEase);

} // namespace game
