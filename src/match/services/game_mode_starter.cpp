#include "match/services/game_mode_starter.h"

#include "shell/save/save_data_callbacks.h"
#include "vehicles/skills/prebattle_skill_controller.h"

namespace game {

void GameModeStarter::StartGame(GameMode mode) {
    selectedGameMode = mode;
    const bool hasPlayed = saveDataCallbacks.gamePlaySaveCallbacks.SessionCount() > 0;
    if (!hasPlayed || !prebattleSkillController.SuggestPrebatle())
        ProceedGame();
}

} // namespace game
