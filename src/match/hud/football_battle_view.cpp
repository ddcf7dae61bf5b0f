/*
 * Turns match events into scoreboard text. The presenter subscribes to the model's goal and time
 * events and passes each on to the view, which writes it to its text widgets. The view does no
 * formatting of its own, so number conversion belongs in the presenter.
 */
#include "match/hud/football_battle_view.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/text.h"
#include "match/football/ball_game_mode_model.h"
#include "match/hud/banners.h"

namespace game {

void FootBallBattleView::Show(bool val) {
    CanvasGroupHelper::OpenCG(widgets.cg, val);
}

void FootBallBattleView::SetRedScore(std::string text) {
    widgets.redScoreText.SetText(std::move(text));
}

void FootBallBattleView::SetBlueScore(std::string text) {
    widgets.blueScoreText.SetText(std::move(text));
}

void FootBallBattleView::SetTime(std::string text) {
    widgets.timeText.SetText(std::move(text));
}

void FootBallBattleView::ShowGoalText(TeamType team) {
    widgets.goalText.ShowGoalText(team);
}

FootBallBattlePresenter::FootBallBattlePresenter(FootBallBattleView& view, IBallGameModeModel& model)
    : view(view) {
    model.OnGoalScored.Subscribe(*this, &FootBallBattlePresenter::OnGoalScored);
    model.OnTimeUpdate.Subscribe(*this, &FootBallBattlePresenter::OnTimeUpdate);
}

void FootBallBattlePresenter::OnGoalScored(TeamType team, int score) {
    if (team == TeamType::Red)
        view.SetRedScore(std::to_string(score));
    else
        view.SetBlueScore(std::to_string(score));
    // A score of 0 still rewrites the figure above, but must not announce a goal.
    if (score > 0)
        view.ShowGoalText(team);
}

void FootBallBattlePresenter::OnTimeUpdate(float time) {
    // The cast drops the fraction, so 59.9 is shown as "59".
    view.SetTime(std::to_string(static_cast<int>(time)));
}

} // namespace game
