#pragma once

#include "contracts/game_mode.h"
#include "terrain/islands/level_info.h"

#include <memory>

namespace game {

class FootBallGate;

/// The component on the root of a loaded level. It holds the level's data and raises its water.
class Level : public engine::Component {
public:
    struct Settings {
        Node& propsContainer;
        /// The props that `Generate` places.
        std::vector<PropTemplate> propTemplates;
        /// Units a second.
        float waterSpeed = 0;
    };

    Level(std::unique_ptr<LevelInfo> levelInfo, Settings settings);

    LevelInfo& Info() const { return *levelInfo; }

    /// For each frame of a running match.
    void UpdateLevel();

    // The level designer's tools.

    /// Lists the islands under the level.
    void CollectGrounds();
    /// Lists the props under the level.
    void CollectProps();
    /// Replaces the props and, except on the tutorial level, the spawn points.
    void Generate();
    /// Gives the level's ground colour to the props that ask for it.
    void TintProps();

private:
    std::unique_ptr<LevelInfo> levelInfo;
    Settings settings;
};

/// What a football match needs to know of its pitch.
struct FootballLevelInfo : LevelInfo {
    /// Any start point of that team. It stays on the list.
    Vec2 GetTeamSpawnPoint(TeamType team) const;

    /// The ball is created under it.
    Ref<Node> ballPosition;
    std::vector<Ref<FootBallGate>> gates;
    std::vector<Vec2> spawnPointsRed;
    std::vector<Vec2> spawnPointsBlue;
    /// Where the ball is put after a goal into the red gate, and into the blue one.
    Vec2 redBallPoint;
    Vec2 blueBallPoint;
};

/// A level whose `Info()` is a `FootballLevelInfo`.
class FootballLevel : public Level {
public:
    FootballLevel(std::unique_ptr<FootballLevelInfo> levelInfo, Settings settings)
        : Level(std::move(levelInfo), std::move(settings)) {}

    FootballLevelInfo& FootballInfo() const { return static_cast<FootballLevelInfo&>(Info()); }
};

} // namespace game
