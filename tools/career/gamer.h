#pragma once

#include "career/match_record.h"
#include "contracts/game_mode.h"
#include "engine/platform/temporary_folder.h"
#include "garage/leagues/league.h"
#include "playtest/session.h"

namespace game {
class GameManager;
struct SceneObjects;
} // namespace game

namespace career {

/// Somebody with a fresh copy of the game, who taps through its screens, leaves the matches to the autopilot
/// and asks for no ad but the revive in football.
class Gamer {
public:
    explicit Gamer(std::uint64_t seed);

    /// Starts the game, or starts it again, with these preferences changed, and goes on to the lobby. A new
    /// player wins the tutorial on the way.
    void Launch(const std::vector<std::pair<std::string, int>>& preferences = {});
    /// From the lobby and back to it.
    MatchRecord Play(game::GameMode mode);
    /// Dismisses whatever is in the way, and follows the menu tutorial.
    void GoToLobby();
    void Tap(const std::string& label);

    const game::SceneObjects& Scene() const;
    game::RankInfo Rank() const;
    int Gold();
    int Cups();

private:
    void TapOnward();

    engine::TemporaryFolder folder;
    playtest::Session session;
    engine::Ref<game::GameManager> manager;
};

} // namespace career
