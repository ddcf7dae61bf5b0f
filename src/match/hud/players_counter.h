#pragma once

#include "match/hud/widgets.h"
#include "match/services/vehicle_state_ui_handler.h"

namespace game {

class FootBallBattleView;

/// Shows the figures that matter in the mode: the vehicles left, the size of each side, or the score.
class PlayersCounter : public engine::Component {
public:
    struct Widgets {
        Node& soloContainer;
        engine::Text& playersRemaing;
        Node& teamContainer;
        engine::Text& redPlayersCount;
        engine::Text& bluePlayersCount;
        Node& killScore;
        FootBallBattleView& footBallBattleView;
    };

    explicit PlayersCounter(const Widgets& widgets) : widgets(widgets) {}

    void OnLevelInit(GameMode mode);
    void OnPlayerChange(const UIPlayerInfo& info, PlayerChangeState state);

private:
    void ShowCounts();

    Widgets widgets;
    GameMode gameMode = GameMode::SOLO;
    int playersCount = 0;
    int redTeamPlayers = 0;
    int blueTeamPlayers = 0;
};

} // namespace game
