/*
 * Runs the revive offer from Show to an answer. The buttons and the end of the countdown report
 * through TryToRevive, and the outcome comes back through OnRevive, which either fades the offer
 * out or lets the countdown go on. OnReset is the common end: it stops the fade and deactivates
 * the node.
 */
#include "match/hud/revive_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"

#include <algorithm>

namespace game {

void RevivePanel::Init(std::function<void(bool)> tryToRevive) {
    TryToRevive = std::move(tryToRevive);
    widgets.cancelButton.onClick.Subscribe(*this, [this] { TryToRevive(false); });
    for (engine::Button* button : {&widgets.reviveButton, &widgets.reviveButton2})
        button->onClick.Subscribe(*this, [this] { TryToRevive(true); });
    OnReset();
}

void RevivePanel::Show() {
    isCountDown = true;
    curTime = CountDownTime;
    CanvasGroupHelper::OpenCG(widgets.reviveObj, true);
    widgets.fillImage.fillAmount = 1;
    GetNode().SetActive(true);
    Fade(true);
}

void RevivePanel::OnRevive(bool val) {
    // After a refusal to close, the countdown goes on from the time left, as curTime is not
    // touched.
    isCountDown = !val;
    if (!val)
        return;
    widgets.fillImage.fillAmount = 0;
    widgets.countDowntext.SetText("0");
    Fade(false);
}

void RevivePanel::OnReset() {
    isCountDown = false;
    fadeTween.Kill();
    CanvasGroupHelper::OpenCG(widgets.cg, false);
    GetNode().SetActive(false);
}

void RevivePanel::Update() {
    if (!isCountDown)
        return;
    if (curTime <= 0) {
        // Cleared before the call, so that the refusal is not sent again on the next update.
        isCountDown = false;
        TryToRevive(false);
        return;
    }
    curTime = std::max(curTime - Time::step, 0.f);
    widgets.fillImage.fillAmount = curTime / CountDownTime;
    // Rounds up for display: 4.98 seconds left reads "5" and 0.5 reads "1".
    widgets.countDowntext.SetText(std::to_string(static_cast<int>(curTime) + 1));
}

void RevivePanel::Fade(bool val) {
    constexpr float fadeTime = 0.2f;
    // Two fingers must not accept and refuse at once.
    engine::Input::Instance().multiTouchEnabled = !val;
    // Follows the flag at once, so a fading panel no longer takes taps.
    widgets.cg.interactable = widgets.cg.blocksRaycasts = val;
    fadeTween.Kill();
    fadeTween = FadeTo(widgets.cg, val ? 1 : 0, fadeTime).Unscaled();
    if (!val)
        fadeTween.OnComplete([this] { OnReset(); });
}

} // namespace game
