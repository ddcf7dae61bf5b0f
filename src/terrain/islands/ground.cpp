/*
 * Samples a collider's outline in world space and answers questions about directions, spawn points
 * and props from those samples. `UpdatePointsN` rebuilds the list, so an index obtained earlier
 * may mean another point afterwards. Neighbours are found by wrapping indices at both ends of the
 * list. Spawn points are computed from fresh samples, whereas paths and props use the list as it
 * stands.
 */
#include "terrain/islands/ground.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "terrain/islands/service_locator.h"
#include "terrain/polygon/polygons.h"

#include <algorithm>

namespace game {
namespace {

using Mirthwell::Dll::Trov::Mod::get;

/// Of a counter-clockwise outline that runs in this direction.
Vec2 OutwardNormal(Vec2 direction) {
    // A quarter turn clockwise: along a bottom edge (1, 0) becomes (0, -1), which points down and
    // out of the island.
    return Normalized({direction.y, -direction.x});
}

} // namespace

/// Shows a walk along the samples as a red line.
class Ground::PathView : public engine::Drawable {
public:
    PathView() : Drawable({sorting::markers}) {}

    void Draw(engine::Painter& painter) const override {
        constexpr float width = 0.1f;
        // The walk holds world positions, so they are brought into the node's own space for
        // drawing.
        const engine::Transform toLocal = GetNode().LocalToWorld().Inverse();
        for (std::size_t i = 1; i < walk.size(); ++i)
            painter.DrawLine(toLocal.Apply(walk[i - 1]), toLocal.Apply(walk[i]), width, Color::Hex(0xff0000));
    }

    std::vector<Vec2> walk;
};

Ground::Ground(engine::PolygonCollider& col, const Settings& settings) : col(col), settings(settings) {
    if (settings.debug)
        pathView = &GetNode().Add<PathView>();
    UpdatePointsN();
}

void Ground::Start() {
    UpdatePointsN();
    engine::StartRoutine(*this, RegisterAtEndOfFrame());
}

Task<> Ground::RegisterAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The manager ignores an island it already holds, so one that was added on level load is not
    // listed twice.
    if (ServiceLocator* services = ServiceLocator::FindInstance())
        services->groundManager.OnGroundChange(*this, true);
}

void Ground::OnDestroy() {
    if (ServiceLocator* services = ServiceLocator::FindInstance())
        services->groundManager.OnGroundChange(*this, false);
}

void Ground::UpdatePointsN() {
    const std::vector<Vec2>& corners = col.WorldShape().Points();
    const int count = static_cast<int>(corners.size());
    pointsListN.clear();
    for (int i = 0; i < count; ++i) {
        // Ends at corner i. With a step of 1, an edge of length 5 other than the closing one gets
        // three extra samples, 1, 2 and 3 before its end.
        const Vec2 edge = corners[i] - corners[get(i - 1, count)];
        const Vec2 in = Normalized(edge);
        const Vec2 out = Normalized(corners[get(i + 1, count)] - corners[i]);
        // The sum of both edge directions bisects the corner: between (1, 0) and (0, 1) the normal
        // is about (0.71, -0.71).
        AddSample(corners[i], OutwardNormal(in + out));
        // An edge's extra samples follow its end point and lead back along it. The closing edge has none.
        for (int k = 1; i > 0 && k < Length(edge) / settings.step - 1; ++k)
            AddSample(corners[i] - in * (k * settings.step), OutwardNormal(in));
    }
    center = col.Bounds().Center();
}

void Ground::AddSample(Vec2 point, Vec2 normal) {
    // An empty list marks the first sample of a rebuild, which replaces the highest point of the
    // previous one. Of equally high samples the earliest stays.
    if (pointsListN.empty() || point.y > higherPoint.point.y)
        higherPoint = {.index = static_cast<int>(pointsListN.size()), .point = point};
    pointsListN.push_back({.point = point, .normal = normal});
}

PointInfo Ground::GetNearestPoint(Vec2 from, bool heigherThatTagert) const {
    // If no sample is as high as `from`, the search falls back to index 0, so the answer can still
    // lie below it.
    return WithDirections(NearestIndex(from, heigherThatTagert ? from.y : -engine::infinity));
}

// Returns the sample as `AddSample` stored it, with only its point and normal filled in. Use
// `GetNearestPoint` when the index is needed to walk on from here.
PointInfo Ground::GetNearestPointWithNormale(Vec2 from) const {
    return pointsListN.empty() ? PointInfo{.point = center}
                               : pointsListN[NearestIndex(from, -engine::infinity)];
}

PointInfo Ground::GetNextPoint(bool dir, int index) const {
    return WithDirections(dir ? index + 1 : index - 1);
}

// Gives 0 both for an empty list and when nothing reaches `lowestY`, so callers must check for an
// empty list before they use the index.
int Ground::NearestIndex(Vec2 from, float lowestY) const {
    int nearest = 0;
    float least = engine::infinity;
    for (int i = 0; i < std::ssize(pointsListN); ++i) {
        const Vec2 point = pointsListN[i].point;
        if (const float distance = SquaredLength(point - from); distance < least && point.y >= lowestY) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Takes an index one past either end, which `GetNextPoint` relies on. The normal is not filled in.
PointInfo Ground::WithDirections(int index) const {
    if (pointsListN.empty())
        return {.point = center};
    const int count = static_cast<int>(pointsListN.size());
    const auto pointAt = [&](int i) { return pointsListN[get(i, count)].point; };
    return {.index = get(index, count),
            .point = pointAt(index),
            .dirPlus = Normalized(pointAt(index + 1) - pointAt(index)),
            .dirMinus = Normalized(pointAt(index - 1) - pointAt(index))};
}

/// `forward` walks toward lower indices.
float Ground::CreatePath(bool forward, int startIndex, int endIndex, std::vector<Vec2>* walk) const {
    const int count = static_cast<int>(pointsListN.size());
    if (count == 0)
        return 0;
    const int stride = forward ? -1 : 1;
    // With 10 samples, going from 2 to 8 takes 6 steps upward; downward, -6 wraps to 4.
    const int steps = get((endIndex - startIndex) * stride, count);
    float length = 0;
    // `startIndex` is used unwrapped here, so it must lie within the list.
    Vec2 last = pointsListN[startIndex].point;
    // Step 0 adds no length, as `last` is already the start, but it puts the start into the walk.
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = pointsListN[get(startIndex + step * stride, count)].point;
        length += Distance(std::exchange(last, point), point);
        if (walk)
            walk->push_back(point);
    }
    return length;
}

int Ground::GetOptimalPath(Vec2 from, int endIndex) const {
    const int start = NearestIndex(from, -engine::infinity);
    // A tie gives -1, also when the start is the goal. The answer is never 0, so the caller has to
    // notice its arrival itself.
    const bool forward = CreatePath(true, start, endIndex) < CreatePath(false, start, endIndex);
    if (pathView) {
        pathView->walk.clear();
        CreatePath(forward, start, endIndex, &pathView->walk);
    }
    return forward ? 1 : -1;
}

OptimalPathInfo Ground::GetOptimalPathToTarget(Vec2 target, Vec2 from) const {
    const PointInfo goal = GetNearestPoint(target, false);
    return {GetOptimalPath(from, goal.index), goal};
}

bool Ground::CanSpawnAt(const PointInfo& sample, float waterLevel) const {
    const Vec2 point = sample.point;
    // The y of a unit normal is the cosine of the slope, so the default limit of 0.8 admits slopes
    // up to about 37 degrees.
    return point.y > waterLevel + settings.waterDistance && sample.normal.y >= settings.dotUpLimiter &&
           (!settings.useSpawnLimits || (point.x > settings.minSpawnDist && point.x < settings.maxSpawnDist));
}

std::vector<Vec2> Ground::GenerateSpawnPoints(float waterLevel) {
    UpdatePointsN();
    std::vector<Vec2> spawnPoints;
    for (const PointInfo& sample : pointsListN) {
        // Accepted points already stand `spawnOffset` off the outline, while the candidate is
        // measured at its bare sample. Earlier samples win, since nothing accepted is taken back.
        const auto crowds = [&](Vec2 taken) {
            return Distance(taken, sample.point) < settings.spawnDistance;
        };
        if (CanSpawnAt(sample, waterLevel) && std::ranges::none_of(spawnPoints, crowds))
            spawnPoints.push_back(sample.point + sample.normal * settings.spawnOffset);
    }
    return spawnPoints;
}

Vec2 Ground::CreateRandomSpawnPoints(float waterLevel) {
    const std::vector<Vec2> points = GenerateSpawnPoints(waterLevel);
    return points.empty() ? noSpawnPoint : points[Random().Int(0, static_cast<int>(points.size()))];
}

void Ground::GenerateProps(const PropPlan& plan) const {
    if (pointsListN.empty() || plan.templates.empty())
        return;
    const int count = static_cast<int>(pointsListN.size());
    const int start = Random().Int(0, count);
    for (int i = 0; i < count; ++i) {
        const PointInfo& sample = pointsListN[get(start + i, count)];
        // One kind is drawn for each sample. If it does not fit there, the sample stays bare and
        // no other kind is tried.
        const PropTemplate& kind = plan.templates[Random().Int(0, static_cast<int>(plan.templates.size()))];
        const auto crowds = [&](const Ref<PropObject>& other) {
            return other && Distance(other->GetNode().Position(), sample.point) < plan.minDistance;
        };
        if (!kind.settings.CanGenerate(sample) || std::ranges::any_of(plan.levelProps, crowds))
            continue;
        PropObject& prop = kind.build(plan.parent, kind.settings);
        prop.SetColor(plan.color);
        prop.Generate(sample);
        // Recorded at once, so that the spacing test of the samples still to come counts this prop
        // too.
        plan.levelProps.emplace_back(&prop);
    }
}

std::vector<Vec2> Ground::EditorInit(float waterLevel, const PropPlan& plan) {
    // Has to come first, because it renews the samples that `GenerateProps` reads but does not
    // refresh.
    std::vector<Vec2> spawnPoints = GenerateSpawnPoints(waterLevel);
    GenerateProps(plan);
    return spawnPoints;
}

} // namespace game
