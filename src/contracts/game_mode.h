#pragma once

#include "contracts/common.h"

namespace game {

enum class GameMode { SOLO, TEAM, TUTORIAL, FOOTBALL };
enum class GameOverType { None, Win, Lose, Revive, Draw };
enum class TeamType { None, Red, Blue };
enum class KillType { KILL, LONGSHOT, DUCKHUNTER, INAIR, SUNK };

/// Starts a match, possibly after the pre-battle screen.
class IGameModeStarter {
public:
    virtual ~IGameModeStarter() = default;

    virtual void StartGame(GameMode mode) = 0;
    /// Starts the mode that the pre-battle screen held back.
    virtual void ProceedGame() = 0;

    Event<GameMode> StartGameAction;
};

} // namespace game
