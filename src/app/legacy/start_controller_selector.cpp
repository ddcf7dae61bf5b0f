/*
 * Runs a one-time choice: a click on a control button reports the mode, locks the panel and, after
 * a pause, starts a chain of tweens that ends at the gear. Init must come before the first click,
 * since it stores the callbacks that the click handler uses. The settings canvas is hidden when
 * the choice opens and comes back when the flight ends.
 */
#include "app/legacy/start_controller_selector.h"

#include "app/settings/setup_panel.h"
#include "contracts/canvas_group_helper.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"

namespace game {

void StartControllerSelector::Init(SetupCallbacks& callbacks) {
    setupCallbacks = &callbacks;
    for (ControlButton* button : widgets.controlButtons)
        button->Init([this](JoysticMode mode) { ChangeJoystic(mode); });
    Show(false);
}

void StartControllerSelector::Show(bool val) {
    CanvasGroupHelper::OpenCG(widgets.cg, val);
    if (!val)
        return;
    widgets.setupCanvas.Show(false);
    widgets.icon.SetLocalScale(0);
}

void StartControllerSelector::ChangeJoystic(JoysticMode mode) {
    // exchange returns the old value, so the first choice passes and later ones stop here.
    if (std::exchange(Selected, true))
        return;
    setupCallbacks->ChaingeJoystic(mode, true);
    for (ControlButton* button : widgets.controlButtons)
        button->OnActivate(button->mode == mode);
    widgets.cg.interactable = false;
    engine::DelayedCall(*this, settings.delayTime, [this] { FlyToGear(); }).Unscaled();
}

void StartControllerSelector::FlyToGear() {
    constexpr float flyingScale = 3;
    engine::RectTransform& icon = engine::RectOf(widgets.icon);
    // Shifts the anchored position by the gap between gear and icon: anchored 10 with positions
    // 400 and 100 gives 310.
    const Vec2 gear = icon.AnchoredPosition() + widgets.gearButton.Position() - widgets.icon.Position();
    // With the default settings the chain lasts 0.25 + 0.35 + 0.6 + 0.25 = 1.45 s, as the move
    // runs alongside the fade.
    engine::Sequence(*this)
        .Append(
            engine::ScaleTo(widgets.panel, 0, settings.scaleTimeDownTime).SetEase(settings.scaleCurveDown))
        .Append(
            engine::ScaleTo(widgets.icon, flyingScale, settings.ScaleUpTime).SetEase(settings.scaleCurveUp))
        .Append(engine::FadeTo(widgets.bg, 0, settings.moveTime))
        .Join(engine::MoveAnchoredTo(icon, gear, settings.moveTime).SetEase(engine::Ease::InOutSine))
        .Append(engine::ScaleTo(widgets.icon, 1, settings.scaleTimeDownTime))
        .OnComplete([this] {
            widgets.setupCanvas.Show(true);
            Show(false);
        });
}

} // namespace game
