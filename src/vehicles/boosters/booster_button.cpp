/*
 * Passes a click through the button's event to the presenter, which claims the booster; the
 * booster's own event then updates the button. Init must run before clicks have an effect.
 */
#include "vehicles/boosters/booster_button.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "vehicles/boosters/extra_ammo_buster.h"

namespace game {

void BoosterButton::Init() {
    button.onClick.Subscribe(*this, [this] { Activatebooster.Raise(); });
}

void BoosterButton::OnActivate(bool val) {
    button.interactable = !val;
    CanvasGroupHelper::OpenCG(ActivatedCg, val);
}

BoosterUiPresenter::BoosterUiPresenter(IBooster& booster, BoosterButton& button)
    : booster(booster), button(button) {
    booster.onClaimed.Subscribe(*this, &BoosterUiPresenter::OnBoosterActivated);
    button.Activatebooster.Subscribe(*this, &BoosterUiPresenter::ActivateBooster);
    // The event reports later changes only, so the current state is shown here.
    OnBoosterActivated(booster.Claimed());
}

void BoosterUiPresenter::ActivateBooster() {
    booster.Claim();
}

} // namespace game
