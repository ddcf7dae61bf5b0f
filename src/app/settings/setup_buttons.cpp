/*
 * Wraps plain buttons for the settings: a control button reports its mode and can be marked as
 * chosen, a toggle passes its click on, and the give-up panel turns two buttons into one yes-or-no
 * answer.
 */
#include "app/settings/setup_buttons.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"

namespace game {

void ControlButton::Init(std::function<void(JoysticMode)> activate) {
    button.onClick.Subscribe(*this, [this, activate = std::move(activate)] {
        Log::Info("CLICK");
        activate(mode);
    });
}

void ControlButton::OnActivate(bool val) {
    outline.SetActive(val);
    // The chosen button takes no further clicks until a call with false frees it.
    button.interactable = !val;
}

void ToggleButton::Init(Action activate) {
    button.onClick.Subscribe(*this, std::move(activate));
}

void GiveUpSetupPanel::Init(std::function<void(bool)> onAnswer) {
    onGiveUp = std::move(onAnswer);
    AcceptB.onClick.Subscribe(*this, [this] { Answer(true); });
    CancelB.onClick.Subscribe(*this, [this] { Answer(false); });
    Show(false);
}

void GiveUpSetupPanel::Show(bool val) {
    CanvasGroupHelper::OpenCG(cgGroup, val);
}

void GiveUpSetupPanel::Answer(bool val) {
    // The answer goes out first, and the panel closes after it for yes and no alike.
    onGiveUp(val);
    Show(false);
}

} // namespace game
