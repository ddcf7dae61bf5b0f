#pragma once

#include "contracts/progress.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

/// The lobby's football button. It can be pressed while it is locked too.
class FootballModeButtonView : public engine::Component {
public:
    FootballModeButtonView(engine::Button& button, engine::Text& timerText,
                           engine::CanvasGroup& lockCanvasGroup)
        : button(button), timerText(timerText), lockCanvasGroup(lockCanvasGroup) {}

    void Init();
    void SetTimerText(std::string text);
    void SetUnlocked(bool isUnlocked);

    Event<> OnClick;

private:
    engine::Button& button;
    engine::Text& timerText;
    engine::CanvasGroup& lockCanvasGroup;
};

/// Ties the football countdown to its button for as long as it lives.
class FootBallCountDownPresenter : public engine::Object {
public:
    FootBallCountDownPresenter(IFootBallCountDownManager& countDownManager,
                               FootballModeButtonView& countDownView);

private:
    void ShowTime(float secondsLeft);

    FootballModeButtonView& countDownView;
};

} // namespace game
