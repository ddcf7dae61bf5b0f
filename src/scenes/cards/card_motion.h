#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace game {

/// Pops its node in whenever it appears, and lifts it while it is selected. The motion is only seen, so it
/// neither fights the row's layout nor moves the place to press.
class CardMotion : public engine::Widget {
public:
    /// `selection` is opaque while the card is selected; null for something that never is.
    explicit CardMotion(const engine::CanvasGroup* selection = nullptr) : selection(selection) {}

    void Update() override;
    void Adjust(engine::Appearance& appearance) const override;

private:
    void OnEnable() override;

    const engine::CanvasGroup* selection;
    /// Seconds of game time, so that cards won with an ad pop once the match goes on.
    float age = 0;
    /// From 0 to 1.
    float lift = 0;
};

} // namespace game
