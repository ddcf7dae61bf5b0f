/*
 * Runs a timed match between two sides, from preparing the pitch to the verdict. SetLevelInfo
 * zeroes the scores, hooks up the goals and fills the clock. OnGameStart brings in the ball and
 * sets gameIsStarted, which the clock, the goals and the player's return from death all check.
 * Goals feed teamScores, and CheckGameOver compares the two scores once time is up. Init has to
 * come first, as kick-off uses the target getter it stores.
 */
#include "match/football/football_game_mode.h"

#include "contracts/list_helpers.h"
#include "match/football/football_gate.h"
#include "match/football/football_target_getter.h"
#include "match/level/level.h"
#include "match/services/players_manager.h"
#include "match/services/revive_manager.h"
#include "shell/sound/ui_audio_system.h"
#include "vehicles/vehicle.h"

namespace game {
namespace {

/// In real seconds.
constexpr float playerRespawnDelay = 1;

} // namespace

void FootBallGameMode::Init(const GameModeServices& given, ITargetGetter& targets, UiAudioSystem& audio) {
    GameModeTeam::Init(given);
    targetGetter = &targets;
    uiAudioSystem = &audio;
}

// Before and after

void FootBallGameMode::SetLevelInfo(LevelInfo& info) {
    // The cast comes first, so a wrong level throws before the base class or the scores are
    // touched.
    footballLevelInfo = &dynamic_cast<FootballLevelInfo&>(info);
    GameModeTeam::SetLevelInfo(info);
    SetScore(TeamType::Red, 0);
    SetScore(TeamType::Blue, 0);
    for (const Ref<FootBallGate>& gate : footballLevelInfo->gates)
        gate->OnGoal.Subscribe(*this, &FootBallGameMode::OnGoal);
    // These are copies, because GetSpawnPoint removes what it hands out and the level's own lists
    // must stay whole.
    redTeamSpawnPoints = footballLevelInfo->spawnPointsRed;
    blueTeamSpawnPoints = footballLevelInfo->spawnPointsBlue;
    SetTime(defaultTime);
}

// Draws a random point for the side in curTeam and strikes it off, so each entry is given out
// once. The list must still hold a point when this is called.
Vec2 FootBallGameMode::GetSpawnPoint() {
    std::vector<Vec2>& points = curTeam == TeamType::Red ? redTeamSpawnPoints : blueTeamSpawnPoints;
    const auto taken = points.begin() + ListExtensions::RandomIndex(points);
    const Vec2 point = *taken;
    points.erase(taken);
    return point;
}

void FootBallGameMode::OnGameStart() {
    curBall = &ballTemplate(*footballLevelInfo->ballPosition);
    // Drops the last match's ball, so that the new one is the only target.
    targetGetter->DoReset();
    targetGetter->AddTarget(*curBall);
    gameIsStarted = true;
}

void FootBallGameMode::OnLevelUnload() {
    GameModeTeam::OnLevelUnload();
    footballLevelInfo = nullptr;
    gameIsStarted = false;
    // Without this, a wait begun in this match could end during the next one and respawn the
    // player there.
    playerRespawn.Stop();
}

// Play

void FootBallGameMode::UpdateMatch() {
    if (!gameIsStarted)
        return;
    // The frame that brings the time to 0 or below also ends the match: CheckGameOver clears
    // gameIsStarted, and the clock stands still from then on.
    SetTime(time - Time::Delta());
    if (time <= 0)
        CheckGameOver();
}

void FootBallGameMode::SetTime(float value) {
    time = value;
    OnTimeUpdate.Raise(time);
}

void FootBallGameMode::OnGoal(TeamType team) {
    if (!gameIsStarted)
        return;
    // The goal reports its owner, so the point goes to the other side: at 1:0 for red, a ball in
    // the red goal makes it 1:1.
    const TeamType scorer = Opponent(team);
    SetScore(scorer, teamScores.at(scorer) + 1);
    uiAudioSystem->PlayFrag();
    curBall->GetNode().SetPosition(team == TeamType::Red ? footballLevelInfo->redBallPoint
                                                         : footballLevelInfo->blueBallPoint);
}

void FootBallGameMode::SetScore(TeamType team, int score) {
    teamScores[team] = score;
    OnGoalScored.Raise(team, score);
}

// The flag has no effect, since the answer comes from the target getter's list, where kick-off
// puts the ball.
IGroundedTarget* FootBallGameMode::GetNearestPlayer(Vehicle& vehicle, bool) {
    return targetGetter->GetnearestTarget(vehicle.GetNode());
}

// Deaths

void FootBallGameMode::OnPlayerDie(Vehicle& veh) {
    Log::Info("On P Die 0");
    if (!services->playerManager.ContainsPlayerCollection(veh))
        return;
    if (veh.isPlayer)
        playerRespawn = engine::StartRoutine(*this, BringPlayerBack());
    else
        Respawn(veh);
}

Task<> FootBallGameMode::BringPlayerBack() {
    Log::Info("On P Die 1");
    co_await engine::WaitRealSeconds(playerRespawnDelay);
    // The match may have ended during the wait, and then nobody is brought back.
    if (!gameIsStarted) {
        Log::Info("GAME ISNT STARTED");
    } else if (services->reviveManager.CanRevive) {
        Log::Info("On P Die 2");
        RemoveFromField(Player());
        InvokeGameOver(GameOverType::Revive);
    } else {
        Respawn(Player());
    }
}

void FootBallGameMode::Respawn(Vehicle& veh) {
    Log::Info("On P Die 3");
    services->reviveManager.Revive(veh, GetTeamSpawnPoint(veh.playerInfo->teamType));
}

Vec2 FootBallGameMode::GetTeamSpawnPoint(TeamType team) const {
    return footballLevelInfo->GetTeamSpawnPoint(team);
}

// The verdict

void FootBallGameMode::CheckGameOver() {
    // Time-up is declared as often as it is asked for: the director does not listen while a revive offer is
    // on its way, and asks again after the revive.
    const bool timeIsUp = time <= 0;
    if (!timeIsUp && !(gameIsStarted && Player().IsDead()))
        return;
    gameIsStarted = false;
    // Only a strictly higher score at time-up wins, so 2:2 is a loss. An end through the player's
    // death is a loss even at 3:0.
    const bool hasWon = timeIsUp && teamScores.at(playerTeam) > teamScores.at(enemyTeam);
    InvokeGameOver(hasWon ? GameOverType::Win : GameOverType::Lose);
}

void FootBallGameMode::GiveUp() {
    if (!gameIsStarted)
        return;
    gameIsStarted = false;
    // Giving up must not get away as cheaply as a draw.
    if (IsDraw())
        ++teamScores.at(enemyTeam);
    // After 1:1 the enemy stands at 2, so IsDraw() is false from here on. The extra point bypasses
    // SetScore, and the scoreboard does not hear of it.
    InvokeGameOver(GameOverType::Lose);
}

MatchResultsPtr FootBallGameMode::CreateResults(bool winner) {
    auto results =
        std::make_shared<TeamMatchResult>(TeamResults(winner, teamScores.at(playerTeam), IsDraw()));
    results->needToShowWinlabel = !IsDraw();
    return results;
}

} // namespace game
