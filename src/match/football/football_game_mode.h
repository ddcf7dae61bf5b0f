#pragma once

#include "match/football/ball_game_mode_model.h"
#include "match/football/football.h"
#include "match/modes/game_mode_team.h"

namespace game {

class ITargetGetter;
class UiAudioSystem;
struct FootballLevelInfo;

/// Two teams blast a ball at each other's goal until the clock runs out. A death only sends a vehicle back to
/// its own half, and a draw counts as a loss.
class FootBallGameMode : public GameModeTeam, public IBallGameModeModel {
public:
    /// The length of a match, in seconds.
    static constexpr float defaultTime = 120;

    FootBallGameMode(const GameModeSettings& settings, const TeamRewards& rewards, TeamSets teamSets,
                     FootBallTemplate ballTemplate)
        : GameModeTeam(settings, rewards, std::move(teamSets)), ballTemplate(std::move(ballTemplate)) {}

    void Init(const GameModeServices& given, ITargetGetter& targets, UiAudioSystem& audio);

    /// Throws unless the level is a pitch.
    void SetLevelInfo(LevelInfo& info) override;
    void OnGameStart() override;
    void UpdateMatch() override;
    void OnPlayerDie(Vehicle& veh) override;
    void GiveUp() override;
    using GameModeTeam::CheckGameOver;
    void CheckGameOver() override;
    MatchResultsPtr CreateResults(bool winner) override;
    void OnLevelUnload() override;

    Vec2 GetRandomSpawnPoint() override { return GetTeamSpawnPoint(playerTeam); }
    IGroundedTarget* GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer) override;

    /// `team` is the side that conceded.
    void OnGoal(TeamType team);
    Vec2 GetTeamSpawnPoint(TeamType team) const;
    float TimeLeft() const { return time; }

private:
    Vec2 GetSpawnPoint() override;

    Task<> BringPlayerBack();
    void Respawn(Vehicle& veh);
    void SetTime(float value);
    void SetScore(TeamType team, int score);
    bool IsDraw() const { return teamScores.at(playerTeam) == teamScores.at(enemyTeam); }

    FootBallTemplate ballTemplate;
    ITargetGetter* targetGetter = nullptr;
    UiAudioSystem* uiAudioSystem = nullptr;

    FootballLevelInfo* footballLevelInfo = nullptr;
    /// The start points that nobody has taken yet.
    std::vector<Vec2> redTeamSpawnPoints;
    std::vector<Vec2> blueTeamSpawnPoints;
    std::map<TeamType, int> teamScores;
    Ref<FootBall> curBall;
    engine::Routine playerRespawn;
    float time = defaultTime;
    /// Whether the ball is in play and the clock runs.
    bool gameIsStarted = false;
};

} // namespace game
