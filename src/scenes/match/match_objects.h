#pragma once

#include "match/bots/bot_vehicle.h"
#include "match/field_manager.h"
#include "match/football/football_game_mode.h"
#include "match/modes/game_mode_solo.h"

namespace game {

/// The director and the rule sets, ready for their `Init`.
struct MatchObjects {
    FieldManager& fieldManager;
    GameModeTutorial& gameModeTutorial;
    GameModeSolo& gameModeSolo;
    GameModeTeam& gameModeTeam;
    FootBallGameMode& footBallGameMode;
    BotTemplate botPrefab;
};

/// From data/match.json, data/bots.json and the shared tuning.
MatchObjects BuildMatchObjects(Node& parent, CamerFollowController& camController);

} // namespace game
