/*
 * Draws stripes, tape and pulsing signs beyond a battlefield's bounds, and lays trigger boxes over
 * the same area. Stripes and triggers both take their boxes from ZonesAround, so what the player
 * sees matches what raises the alert. The markings are drawn anew from the elapsed time, while the
 * triggers are built once as child nodes.
 */
#include "scenes/world/danger_zones.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "scenes/world/bands.h"

#include <algorithm>

namespace game {
namespace {

using engine::Painter;
using engine::Transform;

/// Farther than a vehicle can fly before its countdown ends.
constexpr float zoneDepth = 400;
constexpr float stripeSpeed = 0.6f;
constexpr float signSpacing = 14;
constexpr float signDistance = 3;
constexpr float signPulse = 0.05f;
constexpr float signPulseSpeed = 4;

// The three boxes touch but do not overlap, because the upper corners belong to the sides. With
// left -50, right 50 and top 40, the left box spans x -450 to -50 and y -400 to 440, and the top
// one x -50 to 50 and y 40 to 440.
std::array<Rect, 3> ZonesAround(const FieldBounds& bounds) {
    const float ceiling = bounds.top + zoneDepth;
    return {{{{bounds.left - zoneDepth, -zoneDepth}, {bounds.left, ceiling}},
             {{bounds.right, -zoneDepth}, {bounds.right + zoneDepth, ceiling}},
             {{bounds.left, bounds.top}, {bounds.right, ceiling}}}};
}

// Boxes that do not meet give an inverted result, which DrawPattern skips.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

class DangerMarkings : public engine::Drawable {
public:
    explicit DangerMarkings(const FieldBounds& bounds) : Drawable({sorting::farScenery}), bounds(bounds) {}

    void Draw(Painter& painter) const override {
        const Rect view = ViewFrom(GetNode());
        const float time = static_cast<float>(Time::Elapsed());
        for (const Rect& zone : ZonesAround(bounds))
            DrawPattern(painter, stripes, Intersection(zone, view), {time * stripeSpeed, 0});

        // Up, across and down: reversing a border would put its tape and signs on the inner side.
        // The sides start below zero.
        DrawBorder(painter, {bounds.left, -signSpacing}, {bounds.left, bounds.top}, time);
        DrawBorder(painter, {bounds.left, bounds.top}, {bounds.right, bounds.top}, time);
        DrawBorder(painter, {bounds.right, bounds.top}, {bounds.right, -signSpacing}, time);
    }

private:
    /// The danger lies on the left of the way from `from` to `to`.
    void DrawBorder(Painter& painter, Vec2 from, Vec2 to, float time) const {
        const Transform toPixels = painter.GetTransform();
        const Transform along = Transform::Of(from, AngleOf(to - from));
        const float length = Distance(from, to);
        const float width = WorldSize(tape).y;
        painter.SetTransform(toPixels * along);
        // Here x runs along the border and y into the danger. The extra width at the end fills the
        // outer corner.
        DrawStrip(painter, tape, {{0, 0}, {length + width, width}}, time * stripeSpeed);
        // Restored before the signs, which stay upright, and for the next border, which builds on
        // the painter's transform.
        painter.SetTransform(toPixels);

        const Vec2 size = WorldSize(sign) * (1 + signPulse * std::sin(time * signPulseSpeed));
        // A border 40 long gets signs at 7, 21 and 35.
        for (float way = signSpacing / 2; way < length; way += signSpacing)
            painter.DrawPicture(sign, Rect::Around(along.Apply({way, signDistance}), size));
    }

    FieldBounds bounds;
    Picture stripes = "worlds/shared/danger_stripes";
    Picture tape = "worlds/shared/danger_edge";
    Picture sign = "worlds/shared/danger_sign";
};

} // namespace

void BuildDangerZones(Node& parent, const FieldBounds& bounds) {
    Node& zones = parent.AddChild("danger_zones");
    zones.Add<DangerMarkings>(bounds);
    for (const Rect& area : ZonesAround(bounds)) {
        Node& zone = zones.AddChild("danger_zone").SetLocalPosition(area.Center());
        zone.SetLayer(layers::dangerZone);
        zone.Add<engine::BoxCollider>(area.Size(), engine::ColliderDef{.isTrigger = true});
    }
}

} // namespace game
