#include "terrain/polygon/strip_ribs.h"

#include "terrain/polygon/lines.h"

#include <algorithm>

namespace Mirthwell::Dll::Trov {
namespace {

using engine::Dot;

/// In degrees: a gentler corner is mitred, a sharper one is rounded in steps no larger than this.
constexpr float largestMitredTurn = 32;
constexpr float shortestEdge = 0.005f;
/// Ribs along an edge are added until the band's inner border is right to within the tolerance.
constexpr float depthTolerance = 0.01f;
constexpr float closestRibs = 0.04f;
constexpr float farthestRibs = 1;

struct Edge {
    Vec2 from;
    Vec2 direction;
    Vec2 inward;
    float length;
};

/// A place along an edge and the band's depth there.
struct Sounding {
    float along;
    float depth;
    /// Where along the edge that depth is reached: off the edge's end, for the rib of a hollow corner.
    float tipAlong = along;
};

Polygon WithoutTinyEdges(const Polygon& outline) {
    Polygon kept;
    for (const Vec2& point : outline)
        if (kept.empty() || engine::Distance(point, kept.back()) > shortestEdge)
            kept.push_back(point);
    while (kept.size() > 1 && engine::Distance(kept.front(), kept.back()) <= shortestEdge)
        kept.pop_back();
    return kept;
}

// A rib's tip is at origin + t * ray when it is t deep. The next two find the t at which it is also just t
// away from something else.

/// The smaller root of |t * ray - toPoint|^2 = t^2.
float DepthAtPoint(Vec2 ray, Vec2 toPoint) {
    const float approach = Dot(ray, toPoint);
    const float squaredDistance = Dot(toPoint, toPoint);
    const float discriminant = approach * approach - (Dot(ray, ray) - 1) * squaredDistance;
    return approach > 0 && discriminant >= 0 ? squaredDistance / (approach + std::sqrt(discriminant))
                                             : engine::infinity;
}

float DepthAtEdge(Vec2 origin, Vec2 ray, const Edge& edge) {
    const float height = Dot(origin - edge.from, edge.inward);
    const float gain = 1 - Dot(ray, edge.inward);
    if (height <= 0 || gain <= 1e-4f)
        return engine::infinity;
    const float depth = height / gain;
    const float along = Dot(origin + ray * depth - edge.from, edge.direction);
    return along >= 0 && along <= edge.length ? depth : engine::infinity;
}

class RibLayer {
public:
    RibLayer(const Polygon& points, float outside, float inside)
        : outside(outside), inside(inside), bounds(Lines::EdgeBounds(points)) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 span = points[(i + 1) % points.size()] - points[i];
            const Vec2 direction = engine::Normalized(span);
            edges.push_back({points[i], direction, {-direction.y, direction.x}, engine::Length(span)});
        }
    }

    std::vector<Rib> Lay() && {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Edge& edge = edges[i];
            const Edge& next = edges[(i + 1) % edges.size()];
            GatherRivals(i);
            const Corner start = CornerBetween(edges[(i + edges.size() - 1) % edges.size()], edge);
            const Corner end = CornerBetween(edge, next);
            AddBetween(edge, {start.setback, start.depth, start.tipSetback},
                       {edge.length - end.setback, end.depth, edge.length - end.tipSetback});
            AddCorner(end, edge, next);
        }
        return std::move(ribs);
    }

private:
    struct Corner {
        /// In degrees; above 0 where the ground juts out.
        float turn;
        /// Along this, the depth below both edges grows by one.
        Vec2 mitre;
        float depth;
        /// How much of each edge the corner's own ribs cover.
        float setback;
        /// How far along each edge their inner ends lie.
        float tipSetback;
    };

    /// The other edges that are near enough to cut this one's ribs short.
    void GatherRivals(std::size_t index) {
        const engine::Rect reach = bounds[index].Grown(2 * inside);
        rivals.clear();
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (reach.Overlaps(bounds[i]) && i != index)
                rivals.push_back(&edges[i]);
    }

    float DepthAlong(Vec2 origin, Vec2 ray, const Edge* ownA = nullptr, const Edge* ownB = nullptr) const {
        float depth = inside;
        for (const Edge* rival : rivals)
            if (rival != ownA && rival != ownB)
                depth = std::min(
                    {depth, DepthAtEdge(origin, ray, *rival), DepthAtPoint(ray, rival->from - origin)});
        return depth;
    }

    Corner CornerBetween(const Edge& in, const Edge& out) const {
        const float turn = engine::SignedAngle(in.direction, out.direction);
        const Vec2 mitre = (in.inward + out.inward) / std::max(1 + Dot(in.inward, out.inward), 1e-3f);
        const float slant = std::abs(Dot(mitre, out.direction));
        const float room = std::min(in.length, out.length);
        if (turn <= 0) {
            const float depth = DepthAlong(out.from, engine::Normalized(mitre), &in, &out);
            return {turn, mitre, depth, std::min(outside * slant, room / 2),
                    -turn <= largestMitredTurn ? -depth * slant : 0};
        }
        const float depth = std::min(DepthAlong(out.from, mitre, &in, &out), room / slant);
        return {turn, mitre, depth, depth * slant, depth * slant};
    }

    void AddCorner(const Corner& corner, const Edge& in, const Edge& out) {
        const Vec2 point = out.from;
        const Vec2 innerMitre = point + corner.mitre * corner.depth;
        if (std::abs(corner.turn) <= largestMitredTurn) {
            ribs.push_back({point, point - corner.mitre * outside, innerMitre, corner.depth});
            return;
        }
        const int steps = static_cast<int>(std::ceil(std::abs(corner.turn) / largestMitredTurn));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 inward = engine::Rotated(in.inward, corner.turn * step / steps);
            if (corner.turn > 0) {
                // The rounded tip carries on the pattern of the edge before it, so there is one seam only.
                const bool isLast = step == steps;
                ribs.push_back({point, point - inward * outside, innerMitre, corner.depth,
                                isLast ? corner.setback : -corner.setback,
                                isLast ? out.direction : in.direction});
            } else {
                const Vec2 outerMitre =
                    point - corner.mitre * (corner.setback / std::abs(Dot(corner.mitre, out.direction)));
                const float depth = DepthAlong(point, inward, &in, &out);
                ribs.push_back({point, outerMitre, point + inward * depth, depth});
            }
        }
    }

    void AddBetween(const Edge& edge, Sounding first, Sounding last) {
        const float span = last.along - first.along;
        if (span < closestRibs)
            return;
        const float along = first.along + span / 2;
        const Vec2 point = edge.from + edge.direction * along;
        const float depth = DepthAlong(point, edge.inward);
        const float share = (along - first.tipAlong) / (last.tipAlong - first.tipAlong);
        if (span <= farthestRibs &&
            std::abs(depth - engine::Lerp(first.depth, last.depth, share)) < depthTolerance)
            return;
        AddBetween(edge, first, {along, depth});
        ribs.push_back({point, point - edge.inward * outside, point + edge.inward * depth, depth});
        AddBetween(edge, {along, depth}, last);
    }

    float outside;
    float inside;
    std::vector<engine::Rect> bounds;
    std::vector<Edge> edges;
    std::vector<const Edge*> rivals;
    std::vector<Rib> ribs;
};

} // namespace

std::vector<Rib> LayRibs(const Polygon& outline, float outside, float inside) {
    const Polygon points = WithoutTinyEdges(outline);
    return points.size() < 3 ? std::vector<Rib>{} : RibLayer(points, outside, inside).Lay();
}

} // namespace Mirthwell::Dll::Trov
