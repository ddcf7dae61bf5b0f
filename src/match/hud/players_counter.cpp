/*
 * Counts vehicles as they are added and removed, and shows the container that fits the mode.
 * OnLevelInit has to come before the first change, since it zeroes the counts and stores the mode
 * that decides which of them moves.
 */
#include "match/hud/players_counter.h"

#include "engine/ui/text.h"
#include "match/hud/football_battle_view.h"

namespace game {

void PlayersCounter::OnLevelInit(GameMode mode) {
    gameMode = mode;
    playersCount = redTeamPlayers = blueTeamPlayers = 0;
    ShowCounts();
    widgets.soloContainer.SetActive(mode == GameMode::SOLO);
    widgets.teamContainer.SetActive(mode == GameMode::TEAM);
    widgets.killScore.SetActive(mode != GameMode::FOOTBALL);
    widgets.footBallBattleView.Show(mode == GameMode::FOOTBALL);
}

void PlayersCounter::OnPlayerChange(const UIPlayerInfo& info, PlayerChangeState state) {
    // Damage does not change the number of vehicles, and football shows a score instead.
    if (state == PlayerChangeState::ChangeHp || gameMode == GameMode::FOOTBALL)
        return;
    // In a team match whoever is not red counts as blue. Other modes ignore the side and use the
    // single total.
    int& side = info.playerInfo->teamType == TeamType::Red ? redTeamPlayers : blueTeamPlayers;
    int& count = gameMode == GameMode::TEAM ? side : playersCount;
    count += state == PlayerChangeState::Add ? 1 : -1;
    ShowCounts();
}

void PlayersCounter::ShowCounts() {
    widgets.playersRemaing.SetText(std::to_string(playersCount));
    widgets.redPlayersCount.SetText(std::to_string(redTeamPlayers));
    widgets.bluePlayersCount.SetText(std::to_string(blueTeamPlayers));
}

} // namespace game
