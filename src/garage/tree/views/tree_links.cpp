/*
 * Draws the pipes between the tree's nodes. LeadTo collects one link for each prerequisite while
 * the views are made. Draw then looks up where the views stand, routes the pipes that may be
 * visible, and paints all dark outlines before the coloured cores. States and places are read anew
 * on every draw, so a purchase or a scroll needs no notice to this class.
 */
#include "garage/tree/views/tree_links.h"

#include "engine/render/painter.h"
#include "engine/ui/theme.h"
#include "garage/tree/upgrade_node.h"

#include <glm/common.hpp>

#include <algorithm>

namespace game {
namespace {

namespace theme = engine::theme;
using Path = std::vector<Vec2>;

constexpr float pipeWidth = 34;
constexpr float coreWidth = pipeWidth - 2 * theme::outline;
constexpr float shineWidth = 6;
constexpr float bendRadius = 48;
constexpr int bendSteps = 6;
constexpr float sparkSpacing = 36;
constexpr float sparkRadius = 6;
constexpr float sparkSpeed = 70;

/// Runs level to half way, climbs or drops there, and runs level again.
Path Route(Vec2 from, Vec2 to) {
    // Two bends of 48 need a height of 96; anything less is joined by a straight line.
    if (std::abs(to.y - from.y) < 2 * bendRadius)
        return {from, to};
    const Vec2 reach{bendRadius, std::copysign(bendRadius, to.y - from.y)};
    Path path{from};
    // A quarter circle that ends at the middle: from (0, 0) to (200, 200) it runs from (52, 0) to
    // (100, 48), and the turned half goes on from (100, 152).
    for (int step = 0; step <= bendSteps; ++step) {
        const Vec2 turn = DirectionOf(90.f * static_cast<float>(step) / bendSteps);
        path.push_back(Vec2{(from.x + to.x) / 2, from.y} + reach * Vec2{turn.y - 1, 1 - turn.x});
    }
    // The second half is the first, turned about the middle.
    for (std::size_t i = path.size(); i-- > 0;)
        path.push_back(from + to - path[i]);
    return path;
}

void Stroke(engine::Painter& painter, const Path& path, float width, Color color) {
    for (std::size_t i = 1; i < path.size(); ++i)
        painter.DrawLine(path[i - 1], path[i], width, color);
}

void DrawSparks(engine::Painter& painter, const Path& path) {
    // One cycle shifts the sparks by exactly one spacing, so its restart is not seen.
    float along = sparkSpacing * Time::Cycle(sparkSpacing / sparkSpeed);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = Distance(path[i - 1], path[i]);
        for (; along < length; along += sparkSpacing) {
            const Vec2 spark = Lerp(path[i - 1], path[i], along / length);
            painter.DrawRoundedBox({spark - sparkRadius, spark + sparkRadius}, sparkRadius, theme::cream);
        }
        // Carries the rest into the next segment: on a length of 100 starting at 10, sparks fall
        // at 10, 46 and 82, and the next comes 18 past the corner.
        along -= length;
    }
}

void DrawCore(engine::Painter& painter, const Path& path, NodeState state) {
    switch (state) {
    case NodeState::Locked: Stroke(painter, path, coreWidth, theme::panel); break;
    case NodeState::Availible:
        Stroke(painter, path, coreWidth, theme::green);
        DrawSparks(painter, path);
        break;
    case NodeState::Purchased:
        Stroke(painter, path, coreWidth, theme::gold);
        Stroke(painter, path, shineWidth, theme::Lighter(theme::gold, 0.6f));
        break;
    }
}

} // namespace

NodeState TreeLinks::Link::State() const {
    // A purchased node with two prerequisites, only one of them bought, gets one gold pipe and one
    // locked pipe.
    return from->State() == NodeState::Purchased ? to->State() : NodeState::Locked;
}

void TreeLinks::LeadTo(const IUpgradeNode& node) {
    // Stores pointers only, because the node is given its view after this call returns and has no
    // place to ask for yet.
    for (const IUpgradeNode* prerequisite : node.prevNodes())
        links.push_back({prerequisite, &node});
}

Vec2 TreeLinks::PlaceOf(const IUpgradeNode& node) const {
    return GetNode().LocalToWorld().Inverse().Apply(node.visualIcon().transform().Position());
}

void TreeLinks::Draw(engine::Painter& painter) const {
    std::vector<std::pair<NodeState, Path>> pipes;
    for (const Link& link : links) {
        const Vec2 from = PlaceOf(*link.from);
        const Vec2 to = PlaceOf(*link.to);
        // The box is widened because a level pipe, whose ends share one y, would otherwise have no
        // height.
        if (painter.IsVisible({glm::min(from, to) - pipeWidth, glm::max(from, to) + pipeWidth}))
            pipes.emplace_back(link.State(), Route(from, to));
    }
    // Where pipes share a stretch, no outline crosses it and the brighter one lies on top.
    std::ranges::stable_sort(pipes, {}, &std::pair<NodeState, Path>::first);
    for (const auto& [state, path] : pipes)
        Stroke(painter, path, pipeWidth, theme::ink);
    for (const auto& [state, path] : pipes)
        DrawCore(painter, path, state);
}

} // namespace game
