#include "scenes/world/backdrop.h"

#include "contracts/layers.h"
#include "scenes/world/bands.h"

#include <algorithm>

namespace game {
namespace {

using engine::Painter;
using engine::Transform;

constexpr float viewHeight = 31;
constexpr float layerPixelsPerUnit = 40;
/// The camera's height above the water at which the layers stand where the data puts them.
constexpr float restingAltitude = 14;
/// Climbing moves the scenery less than driving does, which keeps the horizon in view on the highest islands.
constexpr float verticalParallax = 0.3f;
/// Hides the rounding between a layer and its skirt.
constexpr float skirtOverlap = 0.1f;

/// One row of the open sea's waves, which fill the view from the far land's shore to the level's own water.
struct SeaRow {
    /// Its share of the way down from the shore to that water.
    float nearness;
    float waveHeight;
    float parallax;
    float speed;
    /// How far its colour has faded into the sky's.
    float haze;
};

constexpr SeaRow seaRows[] = {
    {.nearness = 0, .waveHeight = 0.35f, .parallax = 0.28f, .speed = 0.2f, .haze = 0.5f},
    {.nearness = 0.08f, .waveHeight = 0.5f, .parallax = 0.38f, .speed = -0.3f, .haze = 0.38f},
    {.nearness = 0.2f, .waveHeight = 0.65f, .parallax = 0.5f, .speed = 0.45f, .haze = 0.27f},
    {.nearness = 0.4f, .waveHeight = 0.8f, .parallax = 0.65f, .speed = -0.55f, .haze = 0.18f},
    {.nearness = 0.68f, .waveHeight = 0.9f, .parallax = 0.82f, .speed = 0.7f, .haze = 0.1f}};
/// Rows spread no further than this, so that several stay in view from the highest island.
constexpr float greatestSeaSpread = 12;
/// Each row darkens by this much toward the next.
constexpr float troughShade = 0.22f;

/// Clouds wrap round in a field wider than any view, so that none is seen to jump.
constexpr Rect cloudField{{-56, 3}, {56, 14}};
constexpr float cloudPixelsPerUnit = 55;
constexpr float cloudWind = 7;
constexpr float farCloudParallax = 0.03f;
constexpr float nearCloudParallax = 0.09f;

constexpr Rect moteField{{-40, -17}, {40, 17}};
/// Motes with less parallax than this, such as birds and stars, keep to the sky.
constexpr float skyMoteParallax = 0.2f;
constexpr Rect skyMoteField{{-40, -1}, {40, 17}};

Vec2 WrapInto(const Rect& field, Vec2 point) {
    const Vec2 fromCenter = point - field.Center();
    const Vec2 size = field.Size();
    return field.Center() + Vec2{std::remainder(fromCenter.x, size.x), std::remainder(fromCenter.y, size.y)};
}

} // namespace

/// The camera's view in the backdrop's own units, centred on zero.
struct Backdrop::View {
    Rect area;
    /// The camera's way from its resting place.
    Vec2 travel;
    float time;

    Vec2 Shift(float parallax) const { return Vec2{travel.x, travel.y * verticalParallax} * -parallax; }
    float BaseOf(const FarLayer& layer) const { return layer.base + Shift(layer.parallax).y; }
    Rect Band(float bottom, float top) const { return {{area.min.x, bottom}, {area.max.x, top}}; }
};

Backdrop::Backdrop(const World& world, const Node& water)
    : Drawable({sorting::sky}), scenery(world.scenery), seaColors(world.water), water(water) {}

void Backdrop::Draw(Painter& painter) const {
    const Rect visible = ViewFrom(GetNode());
    const float zoom = visible.Size().y / viewHeight;
    const float altitude = (visible.Center().y + GetNode().Position().y - water.Position().y) / zoom;
    const View view{.area = Rect::Around({0, 0}, visible.Size() / zoom),
                    .travel = {visible.Center().x / zoom, std::max(altitude, 0.f) - restingAltitude},
                    .time = static_cast<float>(Time::Elapsed())};

    painter.SetTransform(painter.GetTransform() * Transform::Of(visible.Center(), 0, {zoom, zoom}));
    DrawSky(painter, view);
    DrawMotes(painter, view, true);
    const Scenery::Sun& sun = scenery.sun;
    painter.DrawPicture(sun.picture, Rect::Around(sun.position, {sun.size, sun.size}));
    DrawClouds(painter, view);
    DrawLand(painter, view);
    if (submitsEarly)
        painter.Submit();
    DrawSea(painter, view);
    DrawMotes(painter, view, false);
}

void Backdrop::DrawSky(Painter& painter, const View& view) const {
    const float horizon = view.BaseOf(scenery.layers.front());
    const float middle = (horizon + view.area.max.y) / 2;
    DrawGradient(painter, view.Band(middle, view.area.max.y), scenery.sky[0], scenery.sky[1]);
    DrawGradient(painter, view.Band(horizon, middle), scenery.sky[1], scenery.sky[2]);
}

void Backdrop::DrawClouds(Painter& painter, const View& view) const {
    const Scenery::Clouds& clouds = scenery.clouds;
    engine::RandomGenerator dice(clouds.pictures.size());
    for (int i = 0; i < clouds.count; ++i) {
        // Farthest first, spread evenly by the golden ratio; nearer ones are larger, denser and faster.
        const float nearness = static_cast<float>(i + 1) / clouds.count;
        const float parallax = Lerp(farCloudParallax, nearCloudParallax, nearness);
        const float goldenStep = std::numbers::phi_v<float> * (i + 0.5f);
        const Vec2 home{cloudField.Size().x * goldenStep, dice.Float(cloudField.min.y, cloudField.max.y)};
        const Vec2 shift = view.Shift(parallax);
        const Vec2 center = WrapInto(cloudField, home + Vec2{shift.x + view.time * cloudWind * parallax, 0});

        const Picture picture = clouds.pictures[i % clouds.pictures.size()];
        const float fullness = Lerp(0.5f, 1.f, nearness);
        const Vec2 size = picture.Size() / cloudPixelsPerUnit * clouds.scale * fullness;
        const Rect box = Rect::Around({center.x, center.y + shift.y}, size);
        if (box.Overlaps(view.area))
            painter.DrawPicture(picture, box, clouds.tint.WithAlpha(clouds.tint.a * fullness));
    }
}

void Backdrop::DrawLand(Painter& painter, const View& view) const {
    const std::vector<FarLayer>& layers = scenery.layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const FarLayer& layer = layers[i];
        const float base = view.BaseOf(layer);
        const float top = base + layer.picture.Size().y / layerPixelsPerUnit;
        // A skirt ends where the next layer is certain to cover it.
        const float hem = i + 1 < layers.size() ? view.BaseOf(layers[i + 1]) : base;
        DrawStrip(painter, layer.picture, view.Band(base, top), view.Shift(layer.parallax).x);
        DrawGradient(painter, view.Band(hem, base + skirtOverlap), layer.skirt, layer.skirt);
    }
}

void Backdrop::DrawSea(Painter& painter, const View& view) const {
    const float shore = view.BaseOf(scenery.layers.back());
    const float altitude = view.travel.y + restingAltitude;
    const float spread = std::clamp(shore + altitude, 0.f, greatestSeaSpread);
    const auto footOf = [&](const SeaRow& row) { return shore - row.nearness * spread; };
    const auto bodyOf = [&](const SeaRow& row) { return Lerp(seaColors.shallow, scenery.sky[1], row.haze); };

    // All the troughs and then all the crests, which makes one batch of each.
    for (std::size_t i = 0; i < std::size(seaRows); ++i) {
        const SeaRow& row = seaRows[i];
        const float hem = i + 1 < std::size(seaRows) ? footOf(seaRows[i + 1]) : view.area.min.y;
        DrawGradient(painter, view.Band(hem, footOf(row) + skirtOverlap), bodyOf(row),
                     Lerp(bodyOf(row), seaColors.deep, troughShade));
    }
    for (const SeaRow& row : seaRows) {
        const Rect crests = view.Band(footOf(row), footOf(row) + row.waveHeight);
        const float origin = view.Shift(row.parallax).x + view.time * row.speed;
        DrawStrip(painter, wave, crests, origin, bodyOf(row));
        DrawStrip(painter, foam, crests, origin, Lerp(bodyOf(row), seaColors.foam, 1 - row.haze));
    }
}

void Backdrop::DrawMotes(Painter& painter, const View& view, bool beyondLand) const {
    const Transform toPixels = painter.GetTransform();
    for (const Motes& motes : scenery.motes) {
        if ((motes.parallax < skyMoteParallax) != beyondLand)
            continue;
        const Rect& field = beyondLand ? skyMoteField : moteField;
        const Vec2 size = motes.picture.Size() * (motes.size / motes.picture.Size().x);
        engine::RandomGenerator dice(motes.count);
        for (int i = 0; i < motes.count; ++i) {
            const Vec2 home{dice.Float(field.min.x, field.max.x), dice.Float(field.min.y, field.max.y)};
            const float pace = dice.Float(0.7f, 1.3f);
            const float phase = dice.Float(0, 2 * engine::pi) + view.time * pace;
            const Vec2 sway = Vec2{std::sin(phase), std::cos(phase * 0.7f)} * motes.sway;
            const Vec2 position =
                WrapInto(field, home + motes.wind * (view.time * pace) + sway + view.Shift(motes.parallax));
            if (!view.area.Grown(motes.size).Contains(position))
                continue;

            const float brightness = 1 - motes.twinkle * (0.5f + 0.5f * std::sin(phase * 2));
            painter.SetTransform(toPixels * Transform::Of(position, motes.spin * phase, {pace, pace}));
            painter.DrawPicture(motes.picture, Rect::Around({0, 0}, size),
                                motes.tint.WithAlpha(motes.tint.a * brightness));
        }
    }
    painter.SetTransform(toPixels);
}

} // namespace game
