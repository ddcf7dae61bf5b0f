#pragma once

#include "contracts/game_mode.h"

namespace game {

class IPrebattleSkillController;
class SaveDataCallbacks;

/// Starts the chosen mode at once, unless the pre-battle screen has something to suggest first.
class GameModeStarter : public IGameModeStarter {
public:
    GameModeStarter(IPrebattleSkillController& prebattleSkillController,
                    const SaveDataCallbacks& saveDataCallbacks)
        : prebattleSkillController(prebattleSkillController), saveDataCallbacks(saveDataCallbacks) {}

    void StartGame(GameMode mode) override;
    void ProceedGame() override { StartGameAction.Raise(selectedGameMode); }

private:
    IPrebattleSkillController& prebattleSkillController;
    const SaveDataCallbacks& saveDataCallbacks;
    GameMode selectedGameMode = GameMode::SOLO;
};

} // namespace game
