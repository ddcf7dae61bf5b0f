#include "terrain/polygon/algorithm.h"

#include "terrain/polygon/lines.h"

#include <algorithm>
#include <optional>

// Both outlines are cut into chains at the points where they cross. A remaining outline follows a chain of A
// that lies outside B, turns onto B for a chain that lies inside A, turns back onto A, and so on until it
// closes.
namespace Mirthwell::Dll::Trov::Algorithm {
namespace {

constexpr float retryShrink = 0.04f;
constexpr float leastSquaredHitDistance = 1e-10f;

/// Where an edge of A crosses an edge of B; an edge is named by its first point.
struct HitInfo {
    Vec2 hitPoint;
    int aIndex;
    int bIndex;
};

/// The stretch of an outline from one hit to the next, with the outline's own points in between.
struct Chain {
    int firstHit;
    int lastHit;
    int firstPoint;
    int pointCount;
};

Vec2 PointOf(const Polygon& polygon, int index) {
    return polygon[index < std::ssize(polygon) ? index : index - polygon.size()];
}

/// Nothing when the outlines touch somewhere instead of crossing cleanly.
std::optional<std::vector<HitInfo>> FindHits(const Polygon& a, const Polygon& b) {
    const engine::Rect reach = Polygons::GetBounds(b);
    std::vector<std::pair<int, engine::Rect>> nearEdges;
    nearEdges.reserve(a.size());
    for (int j = 0; j < std::ssize(a); ++j)
        if (const engine::Rect bounds = Lines::BoundsOf(a[j], PointOf(a, j + 1)); bounds.Overlaps(reach))
            nearEdges.emplace_back(j, bounds);

    std::vector<HitInfo> hits;
    Lines::Meeting meeting;
    for (int k = 0; k < std::ssize(b); ++k) {
        const Vec2 from = b[k], to = PointOf(b, k + 1);
        const engine::Rect shovelEdge = Lines::BoundsOf(from, to);
        for (const auto& [j, bounds] : nearEdges) {
            if (!bounds.Overlaps(shovelEdge) ||
                !Lines::Intersection(from, to, a[j], PointOf(a, j + 1), meeting))
                continue;
            if (meeting.overlap ||
                (!hits.empty() &&
                 engine::SquaredLength(meeting.hit - hits.back().hitPoint) < leastSquaredHitDistance))
                return std::nullopt;
            hits.push_back({meeting.hit, j, k});
        }
    }
    return hits;
}

/// The chains of one outline, the last first. `edgeOf` picks that outline's edge from a hit.
std::vector<Chain> SplitEdges(const Polygon& polygon, const std::vector<HitInfo>& hits,
                              int HitInfo::*edgeOf) {
    struct Stop {
        int edge;
        float squaredDistance;
        int hit;
        auto operator<=>(const Stop&) const = default;
    };
    std::vector<Stop> stops;
    stops.reserve(hits.size());
    for (int i = 0; i < std::ssize(hits); ++i) {
        const int edge = hits[i].*edgeOf;
        stops.push_back({edge, engine::SquaredLength(hits[i].hitPoint - polygon[edge]), i});
    }
    std::ranges::sort(stops);

    std::vector<Chain> chains;
    chains.reserve(stops.size());
    int endEdge = stops.front().edge + static_cast<int>(polygon.size());
    int endHit = stops.front().hit;
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
        chains.push_back({stop->hit, endHit, stop->edge + 1, endEdge - stop->edge});
        endEdge = stop->edge;
        endHit = stop->hit;
    }
    return chains;
}

/// Removes and returns the chain that begins at that hit.
std::optional<Chain> TakeChain(std::vector<Chain>& chains, int firstHit) {
    const auto found = std::ranges::find(chains, firstHit, &Chain::firstHit);
    if (found == chains.end())
        return std::nullopt;
    const Chain chain = *found;
    chains.erase(found);
    return chain;
}

/// Puts the chains of both outlines together into the outlines that remain.
class Assembly {
public:
    Assembly(const Polygon& a, const Polygon& b, const std::vector<HitInfo>& hits)
        : a(a), b(b), hits(hits), chainsA(SplitEdges(a, hits, &HitInfo::aIndex)),
          chainsB(SplitEdges(b, hits, &HitInfo::bIndex)) {}

    bool IsDone() const { return chainsA.empty(); }

    /// Empty or clockwise when the walk began inside B.
    Polygon WalkOutline() {
        Polygon outline;
        int hit = chainsA.front().firstHit;
        while (const auto ofA = TakeChain(chainsA, hit)) {
            if (ofA->pointCount > 0 && Polygons::IsPointInsidePolygon(MiddleOf(*ofA, a), b))
                break;
            outline.reserve(outline.size() + ofA->pointCount + b.size());
            outline.push_back(hits[ofA->firstHit].hitPoint);
            AppendPoints(outline, *ofA, a);
            outline.push_back(hits[ofA->lastHit].hitPoint);

            const auto ofB = TakeChain(chainsB, ofA->lastHit);
            if (!ofB || (ofB->pointCount > 0 && !Polygons::IsPointInsidePolygon(MiddleOf(*ofB, b), a)))
                break;
            AppendPoints(outline, *ofB, b);
            hit = ofB->lastHit;
        }
        return outline;
    }

private:
    static Vec2 MiddleOf(const Chain& chain, const Polygon& polygon) {
        return PointOf(polygon, chain.firstPoint + chain.pointCount / 2);
    }

    static void AppendPoints(Polygon& outline, const Chain& chain, const Polygon& polygon) {
        for (int i = 0; i < chain.pointCount; ++i)
            outline.push_back(PointOf(polygon, chain.firstPoint + i));
    }

    const Polygon& a;
    const Polygon& b;
    const std::vector<HitInfo>& hits;
    std::vector<Chain> chainsA;
    std::vector<Chain> chainsB;
};

} // namespace

bool TryGetShapes(std::vector<Polygon>& shapes, const Polygon& a, Polygon& b, int tries) {
    if (tries <= 0 || b.empty())
        return false;
    const auto hits = FindHits(a, b);
    if (!hits) {
        Polygons::Shrink(b, retryShrink);
        return TryGetShapes(shapes, a, b, tries - 1);
    }
    if (hits->empty() || hits->size() % 2 != 0)
        return false;

    for (Assembly assembly(a, b, *hits); !assembly.IsDone();)
        if (Polygon outline = assembly.WalkOutline(); !outline.empty() && !Polygons::IsClockwise(outline))
            shapes.push_back(std::move(outline));
    return true;
}

} // namespace Mirthwell::Dll::Trov::Algorithm
