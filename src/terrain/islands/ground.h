#pragma once

#include "terrain/islands/prop_object.h"

#include <vector>

namespace engine {
class PolygonCollider;
}

namespace game {

/// An island as vehicles, bots and match rules see it: a list of samples of its outline, and the questions
/// that those answer. It has samples from construction on, and joins the ground registry at the end of its
/// first frame. A dig may destroy it at any time, so hold it by `Ref`.
class Ground : public engine::Component {
public:
    struct Settings {
        /// The spacing of extra samples on long edges.
        float step = 1;
        /// The least distance between spawn points.
        float spawnDistance = 6;
        /// How far a spawn point lies off the outline.
        float spawnOffset = 1;
        /// The least height of a spawn point's sample above the water.
        float waterDistance = 2;
        /// The least upward part of its normal.
        float dotUpLimiter = 0.8f;
        /// Keeps spawn points between two values of x.
        bool useSpawnLimits = false;
        float minSpawnDist = 0, maxSpawnDist = 0;
        /// Draws the path that was chosen last.
        bool debug = false;
    };

    /// What `GenerateProps` puts where.
    struct PropPlan {
        const std::vector<PropTemplate>& templates;
        /// The props of the whole level, which new ones keep away from and are added to.
        std::vector<Ref<PropObject>>& levelProps;
        Node& parent;
        Color color;
        float minDistance;
    };

    /// The answer of an island that has no room for a vehicle.
    static inline const Vec2 noSpawnPoint{999, 999};

    Ground(engine::PolygonCollider& col, const Settings& settings);

    void Start() override;

    /// Samples the outline anew.
    void UpdatePointsN();
    void OnGroundHit() { UpdatePointsN(); }

    const std::vector<PointInfo>& Points() const { return pointsListN; }
    /// The highest sample, with its index.
    const PointInfo& HigherPoint() const { return higherPoint; }
    /// Of the island's bounds.
    Vec2 Center() const { return center; }

    /// With its index and directions. `heigherThatTagert` leaves out the samples below `from`.
    PointInfo GetNearestPoint(Vec2 from, bool heigherThatTagert) const;
    PointInfo GetNearestPointWithNormale(Vec2 from) const;
    /// The sample after or before an index, with its index and directions.
    PointInfo GetNextPoint(bool dir, int index) const;

    /// The shorter way round to a sample, as movement input: +1 is clockwise, toward lower indices.
    int GetOptimalPath(Vec2 from, int endIndex) const;
    OptimalPathInfo GetOptimalPathToTarget(Vec2 target, Vec2 from) const;
    int GetOptimalHeighPath(Vec2 from) const { return GetOptimalPath(from, higherPoint.index); }

    /// Samples anew, and returns well-spaced points over the level stretches that are clear of the water.
    std::vector<Vec2> GenerateSpawnPoints(float waterLevel);
    /// One of those, or `noSpawnPoint`.
    Vec2 CreateRandomSpawnPoints(float waterLevel);
    void GenerateProps(const PropPlan& plan) const;

    /// For setting a level up; both return the spawn points.
    std::vector<Vec2> EditorInitSpawn(float waterLevel) { return GenerateSpawnPoints(waterLevel); }
    std::vector<Vec2> EditorInit(float waterLevel, const PropPlan& plan);

private:
    class PathView;

    void OnDestroy() override;

    Task<> RegisterAtEndOfFrame();
    void AddSample(Vec2 point, Vec2 normal);
    int NearestIndex(Vec2 from, float lowestY) const;
    PointInfo WithDirections(int index) const;
    float CreatePath(bool forward, int startIndex, int endIndex, std::vector<Vec2>* walk = nullptr) const;
    bool CanSpawnAt(const PointInfo& sample, float waterLevel) const;

    engine::PolygonCollider& col;
    Settings settings;
    std::vector<PointInfo> pointsListN;
    PointInfo higherPoint;
    Vec2 center{0, 0};
    PathView* pathView = nullptr;
};

} // namespace game
