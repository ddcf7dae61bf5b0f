/*
 * Runs the star prompt and turns its buttons into pop-up actions. The panel appears at once when
 * the hub announces a RateUs Show, or with a short animation through OpenPanel; autoOpen remembers
 * which of the two it was, so that Close knows whether to tell the hub or just to hide the panel.
 * Rate only sends its verdict and hides nothing itself, while Init hands ClosePanel to the rate
 * hub so that the panel can be hidden from there. Init has to run before the rest, because both
 * hub pointers are null until then.
 */
#include "services/rate/rate_ui_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_tweens.h"

namespace game {

void StarRateButton::Init(int index, std::function<void(int)> action) {
    button.onClick.Subscribe(*this, [index, action = std::move(action)] { action(index); });
}

void StarRateButton::ShowColor(bool value) {
    colorStar.alpha = value ? 1 : 0;
}

void RateUiPanel::Init(RateCallbacks& rateHub, PopUpCallbacks& popUps) {
    rateCallbacks = &rateHub;
    popUpcallbacks = &popUps;
    popUps.onPopUpAction.Subscribe(*this, &RateUiPanel::OnPopupAction);
    for (int index = 0; StarRateButton * star : widgets.stars)
        star->Init(index++, [this](int chosen) { OnStarSelect(chosen); });
    widgets.rateButton.onClick.Subscribe(*this, &RateUiPanel::Rate);
    widgets.closeButton.onClick.Subscribe(*this, &RateUiPanel::Close);
    rateHub.closePanel = [this] { ClosePanel(); };

    CanvasGroupHelper::OpenCG(widgets.cg, false);
    ClosePanel();
}

void RateUiPanel::OnPopupAction(PopupType type, PopUpAction action) {
    if (type == PopupType::RateUs && action == PopUpAction::Show)
        AutoOpen();
}

void RateUiPanel::AutoOpen() {
    autoOpen = true;
    OnOpen();
    // A closing animation that is still running would hide the panel again.
    KillTweens();
    CanvasGroupHelper::OpenCG(widgets.cg, true);
    widgets.panel.SetLocalScale(1);
}

void RateUiPanel::OpenPanel() {
    autoOpen = false;
    OnOpen();
    rateCallbacks->onButtonOpen();
    // Scale and alpha start from 0, so that the animation runs its whole way even if an earlier
    // one left the panel half shown.
    widgets.panel.SetLocalScale(0);
    widgets.cg.alpha = 0;
    AnimateTo(1);
    // This has to follow AnimateTo, which replaces fadeTween with a new tween; a callback attached
    // earlier would sit on the old one.
    fadeTween.OnComplete([this] { SetTakesInput(true); });
}

void RateUiPanel::ClosePanel() {
    SetTakesInput(false);
    AnimateTo(0);
}

void RateUiPanel::OnOpen() {
    starsSelected = 0;
    widgets.rateButton.interactable = false;
    for (StarRateButton* star : widgets.stars)
        star->ShowColor(false);
}

void RateUiPanel::OnStarSelect(int index) {
    widgets.rateButton.interactable = true;
    starsSelected = index;
    // With index 2 the places 0, 1 and 2 light up and the rest go dark, so choosing a lower star
    // also clears the higher ones.
    for (int place = 0; StarRateButton * star : widgets.stars)
        star->ShowColor(place++ <= index);
}

void RateUiPanel::Rate() {
    // Star indices count from 0: of five stars, index 4 gives 5 and accepts, while index 3 gives 4
    // and refuses.
    const bool isLastStar = starsSelected + 1 == std::ssize(widgets.stars);
    popUpcallbacks->InvokePopUpAction(PopupType::RateUs,
                                      isLastStar ? PopUpAction::Accept : PopUpAction::Refuse);
}

void RateUiPanel::Close() {
    // Reading the flag also clears it, so the queue hears of one closing once; a second press
    // takes the other branch.
    if (std::exchange(autoOpen, false))
        popUpcallbacks->InvokePopUpAction(PopupType::RateUs, PopUpAction::Close);
    else
        ClosePanel();
}

void RateUiPanel::AnimateTo(float shown) {
    constexpr float seconds = 0.2f;
    // The earlier tweens drive the same scale and alpha, and would pull against the new ones if
    // they kept running.
    KillTweens();
    scaleTween = engine::ScaleTo(widgets.panel, shown, seconds).SetEase(engine::Ease::InOutSine).Unscaled();
    fadeTween = engine::FadeTo(widgets.cg, shown, seconds).SetEase(engine::Ease::InOutSine).Unscaled();
}

void RateUiPanel::KillTweens() {
    fadeTween.Kill();
    scaleTween.Kill();
}

void RateUiPanel::SetTakesInput(bool value) {
    widgets.cg.interactable = value;
    widgets.cg.blocksRaycasts = value;
}

} // namespace game
