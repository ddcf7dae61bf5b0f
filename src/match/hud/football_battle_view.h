/*
 * Declares a scoreboard view that takes finished strings, and a presenter that feeds it from the
 * match model. The presenter stores a reference to the view but not the model, which it needs just
 * for subscribing.
 */
#pragma once

#include "match/hud/widgets.h"

namespace game {

class GoalText;
class IBallGameModeModel;

/// The scoreboard of a football match.
class FootBallBattleView : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        engine::Text& redScoreText;
        engine::Text& blueScoreText;
        engine::Text& timeText;
        GoalText& goalText;
    };

    explicit FootBallBattleView(const Widgets& widgets) : widgets(widgets) {}

    void Show(bool val);
    void SetRedScore(std::string text);
    void SetBlueScore(std::string text);
    void SetTime(std::string text);
    void ShowGoalText(TeamType team);

private:
    Widgets widgets;
};

/// Keeps the scoreboard in step with the match.
class FootBallBattlePresenter : public engine::Object {
public:
    FootBallBattlePresenter(FootBallBattleView& view, IBallGameModeModel& model);

private:
    void OnGoalScored(TeamType team, int score);
    void OnTimeUpdate(float time);

    // Not owned: the view has to outlive the presenter, whose event handlers write to it.
    FootBallBattleView& view;
};

} // namespace game
