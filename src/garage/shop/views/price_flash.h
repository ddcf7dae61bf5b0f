#pragma once

#include "engine/ui/theme.h"
#include "engine/ui/widget_tweens.h"

namespace game {

/// Answers a press that the wallet cannot pay for: the white price turns red for a moment.
inline void FlashPrice(engine::Graphic& price) {
    constexpr float seconds = 0.8f;
    engine::KillTweensOf(price);
    price.color = engine::theme::red;
    engine::ColorTo(price, engine::theme::white, seconds).SetEase(engine::Ease::InCirc);
}

} // namespace game
