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

BoosterUiPresenter::BoosterUiPresenter(IBooster& booster, BoosterButton& button) {
    booster.onClaimed.Subscribe(*this, [&button](bool claimed) { button.OnActivate(claimed); });
    button.Activatebooster.Subscribe(*this, [&booster] { booster.Claim(); });
    button.OnActivate(booster.Claimed());
}

} // namespace game
