/*
 * Shows the football countdown on a button and passes presses back to the countdown. The presenter
 * subscribes to the timer and lock events and to the view's OnClick, then pushes the present
 * values once, so that the button is right before the next event. The view's own Init has to run
 * too, or presses never reach OnClick.
 */
#include "match/football/football_mode_button_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void FootballModeButtonView::Init() {
    button.onClick.Subscribe(*this, [this] { OnClick.Raise(); });
}

void FootballModeButtonView::SetTimerText(std::string text) {
    timerText.SetText(std::move(text));
}

void FootballModeButtonView::SetUnlocked(bool isUnlocked) {
    lockCanvasGroup.alpha = isUnlocked ? 0 : 1;
}

FootBallCountDownPresenter::FootBallCountDownPresenter(IFootBallCountDownManager& countDownManager,
                                                       FootballModeButtonView& countDownView)
    : countDownView(countDownView) {
    countDownManager.OnTimerChanged.Subscribe(*this, &FootBallCountDownPresenter::ShowTime);
    countDownManager.OnUnlocked.Subscribe(*this,
                                          [&countDownView](bool val) { countDownView.SetUnlocked(val); });
    countDownView.OnClick.Subscribe(*this, [&countDownManager] { countDownManager.StartFootballGame(); });
    ShowTime(countDownManager.Timer());
    countDownView.SetUnlocked(countDownManager.IsUnlocked());
}

void FootBallCountDownPresenter::ShowTime(float secondsLeft) {
    // Fractions are cut off: 125.9 becomes 125 and reads 02:05.
    const int seconds = static_cast<int>(secondsLeft);
    countDownView.SetTimerText(fmt::format("NEXT MATCH {:02}:{:02}", seconds / 60, seconds % 60));
}

} // namespace game
