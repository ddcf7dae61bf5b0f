#pragma once

#include "terrain/islands/ground.h"

namespace game {

/// What the match needs to know of one loaded level.
struct LevelInfo {
    virtual ~LevelInfo() = default;

    /// Takes a point off the list: the first on the tutorial level, otherwise any. Throws when none is left.
    Vec2 GetRandomSpawnPoint();
    /// Hides the props that a blast of that radius has swept away.
    void UpdateProps(Vec2 pos, float radius);

    /// The islands that the level began with.
    std::vector<Ref<Ground>> grounds;
    /// Its height is the water level.
    Ref<Node> water;
    Color groundparticleColor;
    int botsCount = 0;
    /// A bot's difficulty runs from the minimum up to but not including the maximum.
    int botsMinDifficult = 0;
    int botsMaxDifficult = 0;
    std::vector<Vec2> spawnPoints;
    std::vector<Ref<PropObject>> props;
    bool tutorialLevel = false;
    float minPropsDistance = 0;
    /// The tint of the props that ask for one.
    Color groundColor;
};

/// Something that is set up for each level and emptied after it.
class IOnLevelLoad {
public:
    virtual ~IOnLevelLoad() = default;

    virtual void OnLevelLoad(LevelInfo& levelInfo) = 0;
    virtual void OnReset() = 0;
};

} // namespace game
