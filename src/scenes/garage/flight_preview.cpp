/*
 * Draws a missile in flight on a framed monitor. Nothing here keeps a running state: each widget
 * works out its pose from Time::Cycle whenever it is drawn. The missile and its smoke share
 * Course, the missile for the present moment and each puff for an earlier one, which is what keeps
 * the trail on the path. BuildFlightPreview stacks the landscape, the smoke, the missile and the
 * frame from back to front.
 */
#include "scenes/garage/flight_preview.h"

#include "engine/render/painter.h"
#include "engine/ui/kit.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::Appearance;
using engine::Transform;

constexpr float bezel = 26;
constexpr Vec2 missileSize{540, 324};
constexpr Vec2 missilePlace{130, 56};
constexpr float tailX = -150;

/// The missile's wavy course: x is the slope and y the height, both from -1 to 1.
Vec2 Course(float secondsAgo = 0) {
    // One lap takes 2.5 seconds. Slope and height are a quarter lap apart: at the top of the wave
    // the height is 1 and the slope 0, so the missile is level there and steepest halfway up.
    return DirectionOf(360 * Time::Cycle(2.5, secondsAgo));
}

constexpr float courseHeight = 30;
constexpr float coursePitch = 6;

/// A picture that passes from right to left again and again, as high as the rectangle.
class Passing : public engine::Graphic {
public:
    Passing(Picture picture, float speed, float gap) : picture(picture), speed(speed), gap(gap) {}

    void Draw(engine::Painter& painter) const override {
        const Rect& box = GetRect().LocalRect();
        const float width = picture.Size().x * box.Size().y / picture.Size().y;
        const float period = width + gap;
        // Starts up to one period left of the box and tiles to its right edge. A cycle lasts as
        // long as one period of travel, so its jump back puts each picture where its neighbour
        // was. With a width of 300, a gap of 100 and a speed of 50, that is 400 / 50 = 8 seconds.
        // The period must be positive, or the loop would not end.
        for (float x = box.min.x - period * Time::Cycle(period / speed); x < box.max.x; x += period)
            painter.DrawPicture(picture, {{x, box.min.y}, {x + width, box.max.y}}, color);
    }

private:
    Picture picture;
    float speed;
    float gap;
};

class Flight : public engine::Widget {
public:
    void Adjust(Appearance& appearance) const override {
        const Vec2 course = Course();
        // At most 30 units up or down and 6 degrees of tilt either way.
        appearance.Apply(Transform::Of({0, course.y * courseHeight}, course.x * coursePitch));
    }
};

class Flicker : public engine::Widget {
public:
    void Adjust(Appearance& appearance) const override {
        // Width and height each swing between 0.9 and 1.1, a quarter lap apart, about seven times
        // a second.
        const Vec2 stretch = 1.f + 0.1f * DirectionOf(360 * Time::Cycle(0.14));
        appearance.Apply(Transform::Of({0, 0}, 0, stretch));
    }
};

/// Puffs that start at its node and stay on the course that the missile has flown.
class SmokeTrail : public engine::Widget {
public:
    void Draw(engine::Painter& painter) const override {
        constexpr int puffs = 11;
        constexpr float lifeTime = 0.9f;
        constexpr float length = 520;
        // Oldest first, so that the younger, denser puffs are painted over the older ones.
        for (int i = puffs - 1; i >= 0; --i) {
            // Age runs from 0 to 1. The cycle lasts 0.9 / 11, about 0.08 seconds, and when it
            // wraps each puff has reached the age at which the next one starts, so no jump is
            // seen.
            const float age = (static_cast<float>(i) + Time::Cycle(lifeTime / puffs)) / puffs;
            const float swirl =
                DirectionOf(360 * Time::Cycle(0.213, age * lifeTime)).y * Lerp(6.f, 26.f, age);
            // Going back by the puff's age in seconds gives the moment it was released. That
            // moment stays the same as the puff ages, so it drifts left without leaving its
            // height.
            const Vec2 centre{-length * age, Course(age * lifeTime).y * courseHeight + swirl};
            const float radius = Lerp(26.f, 92.f, age);
            painter.DrawPicture(puff, {centre - radius, centre + radius},
                                theme::white.WithAlpha(1 - age * age));
        }
    }

private:
    Picture puff = "fx/smoke_puff";
};

/// Without a gap the pictures overlap a little, so that no seam shows.
Passing& Band(Node& view, Picture picture, float bottom, float height, float speed, float gap = -1) {
    return Group(view, "band", Along(Edge::Bottom, height, {0, 0, 0, bottom}))
        .Add<Passing>(picture, speed, gap);
}

// From back to front. The waves at the bottom pass much faster than the far land, which gives
// depth.
void BuildLandscape(Node& view) {
    Group(view, "sky").Add<engine::Box>(Color::Hex(0x6cc0ff), engine::BoxStyle{.relief = -0.5f});
    Band(view, "worlds/shared/cloud_small", 400, 90, 70, 330);
    Band(view, "worlds/meadow/far", 30, 230, 50);
    Band(view, "worlds/shared/cloud_wide", 250, 110, 170, 620).color = theme::white.WithAlpha(0.7f);
    Band(view, "worlds/shared/wave", 14, 64, 380).color = Color::Hex(0x4cc4f5);
    Band(view, "worlds/shared/wave", -20, 72, 620).color = Color::Hex(0x1f8fe0);
}

engine::Image& BuildMissile(Node& view) {
    // A sibling of the missile and not its child, or Flight would move the whole trail along with
    // it.
    Group(view, "smoke", At(Anchor::Center, missilePlace + Vec2{tailX - 90, 0}, {0, 0})).Add<SmokeTrail>();
    Node& missile = Group(view, "missile", At(Anchor::Center, missilePlace, missileSize));
    missile.Add<Flight>();
    Icon(missile, {.at = At(Anchor::Center, {tailX, 0}, {500, 200}), .picture = "rockets/flame"})
        .GetNode()
        .Add<Flicker>();
    // Comes after the flame, so the missile's picture covers the flame's near end.
    return Icon(missile, {.name = "skin"});
}

} // namespace

engine::Image& BuildFlightPreview(Node& parent, const Placement& at) {
    Node& monitor =
        Card(parent, {.name = "flight_preview", .at = at, .color = theme::muted, .radius = 48}).GetNode();
    Node& glass = Group(monitor, "glass", Fill({bezel, bezel, bezel, bezel + 8}));
    Node& view = Group(glass, "view");
    view.Add<engine::Clip>();
    BuildLandscape(view);
    engine::Image& missile = BuildMissile(view);
    // The frame is thick enough to hide the square corners of the view.
    Frame(glass, {.at = Fill(-8), .color = theme::ink, .radius = 26}).style.border = 12;
    return missile;
}

} // namespace game
