#pragma once

#include "contracts/game_mode.h"
#include "scenes/world/danger_zones.h"
#include "scenes/world/world.h"

#include <optional>

namespace engine {
class Data;
}

namespace game {

enum class Lesson { Drive, Fire, Leap };

struct SignPlacement {
    Lesson lesson;
    Vec2 position;
};

struct PropPlacement {
    /// An index into the world's props.
    std::size_t kind;
    Vec2 position;
    float angle;
    float scale;
};

/// One team's half of a pitch.
struct PitchSide {
    TeamType team;
    /// The foot of the goal post. The net lies beyond it, away from the kick-off point.
    Vec2 goal;
    /// Where the ball is put after a goal against this team.
    Vec2 ballPoint;
    std::vector<Vec2> spawnPoints;
};

struct Pitch {
    Vec2 kickOff;
    std::vector<PitchSide> sides;
};

/// The contents of one file of assets/levels; docs/levels.md describes the format.
struct LevelFile {
    World world;
    bool tutorial = false;
    float waterLevel = 0;
    float waterSpeed = 0;
    int botsCount = 0;
    int botsMinDifficult = 0;
    int botsMaxDifficult = 0;
    std::vector<std::vector<Vec2>> islands;
    std::optional<FieldBounds> bounds;
    std::optional<Pitch> pitch;
    std::vector<SignPlacement> signs;
    std::vector<Vec2> spawnPoints;
    std::vector<PropPlacement> props;
};

/// Reads a level that is ready to be played, or throws an `AssetError` that names the file and the fault.
LevelFile ReadLevelFile(const engine::Data& data);

/// The same for the level tool, which has yet to place the props and a battlefield's spawn points.
LevelFile ReadLevelDraft(const engine::Data& data);

} // namespace game
