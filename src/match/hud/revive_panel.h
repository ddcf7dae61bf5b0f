#pragma once

#include "engine/core/tween.h"
#include "match/hud/widgets.h"

namespace game {

/// Offers a second life for an ad. The game is paused meanwhile, so all of it runs on real time; when the
/// countdown ends, the offer counts as refused.
class RevivePanel : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        /// Opened with the panel.
        engine::CanvasGroup& reviveObj;
        engine::Image& fillImage;
        engine::Text& countDowntext;
        engine::Button& reviveButton;
        engine::Button& reviveButton2;
        engine::Button& cancelButton;
    };

    RevivePanel(const Widgets& widgets, float countDownTime)
        : widgets(widgets), CountDownTime(countDownTime) {}

    void Init(std::function<void(bool accepted)> tryToRevive);
    void Show();
    /// Holds the countdown while the ad runs.
    void StopTimer() { isCountDown = false; }
    /// True closes the offer; false resumes its countdown.
    void OnRevive(bool val);
    /// Withdraws the offer at once, without an answer.
    void OnReset();

    void Update() override;

private:
    void Fade(bool val);

    Widgets widgets;
    const float CountDownTime;
    std::function<void(bool)> TryToRevive;
    float curTime = 0;
    bool isCountDown = false;
    engine::Tween fadeTween;
};

} // namespace game
