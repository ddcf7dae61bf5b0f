#include "scenes/world/water.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "scenes/world/bands.h"

namespace game {
namespace {

using engine::Painter;

/// Far wider than any field plus the longest flight from its edge.
constexpr Vec2 colliderSize{2000, 100};

/// One row of waves.
struct Swell {
    /// Of its crests above the water level.
    float height;
    float scale;
    float speed;
    float bobPhase;
};

constexpr Swell backSwell{.height = 0.85f, .scale = 1.1f, .speed = -0.7f, .bobPhase = 2};
constexpr Swell frontSwell{.height = 0.3f, .scale = 1.4f, .speed = 1.1f, .bobPhase = 0};
constexpr float bobHeight = 0.09f;
constexpr float bobSpeed = 1.5f;

constexpr float surfaceOpacity = 0.78f;
constexpr float opaqueDepth = 8;

constexpr int glintRows = 4;
constexpr float glintSpacing = 7;
constexpr float glintThickness = 0.14f;
constexpr float glintOpacity = 0.3f;

/// The part of the sea on one side of the islands.
class Waves : public engine::Drawable {
protected:
    Waves(const WaterColors& colors, engine::Sorting sorting) : Drawable(sorting), colors(colors) {}

    /// Returns the height at which the strip ends and the body of the water has to go on.
    float DrawSwell(Painter& painter, const Rect& view, const Swell& swell, Color body, Color crest) const {
        const float time = static_cast<float>(Time::Elapsed());
        const float top = swell.height + bobHeight * std::sin(time * bobSpeed + swell.bobPhase);
        const Rect box{{view.min.x, top - WorldSize(wave).y * swell.scale}, {view.max.x, top}};
        DrawStrip(painter, wave, box, time * swell.speed, body);
        DrawStrip(painter, foam, box, time * swell.speed, crest);
        return box.min.y;
    }

    WaterColors colors;

private:
    Picture wave = "worlds/shared/wave";
    Picture foam = "worlds/shared/foam";
};

class BackWaves : public Waves {
public:
    explicit BackWaves(const WaterColors& colors) : Waves(colors, {sorting::backWater}) {}

    void Draw(Painter& painter) const override {
        const Rect view = ViewFrom(GetNode());
        const Color body = Lerp(colors.shallow, colors.foam, 0.25f);
        const float top = DrawSwell(painter, view, backSwell, body, Lerp(body, colors.foam, 0.7f));
        // Opaque, so that only islands and vehicles show through the water in front, and not the far land.
        DrawGradient(painter, {{view.min.x, -opaqueDepth}, {view.max.x, top}}, body, colors.deep);
    }
};

class FrontWaves : public Waves {
public:
    explicit FrontWaves(const WaterColors& colors) : Waves(colors, {sorting::water}) {}

    void Draw(Painter& painter) const override {
        const Rect view = ViewFrom(GetNode());
        const Color surface = colors.shallow.WithAlpha(surfaceOpacity);
        const float top = DrawSwell(painter, view, frontSwell, surface, colors.foam);
        DrawGradient(painter, {{view.min.x, -opaqueDepth}, {view.max.x, top}}, surface, colors.deep);
        DrawGradient(painter, {view.min, {view.max.x, -opaqueDepth}}, colors.deep, colors.deep);
        for (int row = 1; row <= glintRows; ++row)
            DrawGlints(painter, view, row);
    }

private:
    /// Streaks of light that swell and fade; deeper rows are fainter and slower.
    void DrawGlints(Painter& painter, const Rect& view, int row) const {
        const float time = static_cast<float>(Time::Elapsed());
        const float drift = time * frontSwell.speed / (row + 1);
        const int first = static_cast<int>(std::floor((view.min.x - drift) / glintSpacing)) - 1;
        for (int column = first; column * glintSpacing + drift < view.max.x + 1; ++column) {
            engine::RandomGenerator dice(static_cast<std::uint64_t>(column * glintRows + row));
            const Vec2 center{(column + dice.Float(0, 1)) * glintSpacing + drift,
                              -row * 1.15f - dice.Float(0, 0.5f)};
            const float strength = 0.5f + 0.5f * std::sin(time + dice.Float(0, 2 * engine::pi));
            const Color color = colors.foam.WithAlpha(glintOpacity * strength / std::sqrt(row));
            painter.DrawRoundedBox(Rect::Around(center, {0.6f + 1.4f * strength, glintThickness}),
                                   glintThickness / 2, color);
        }
    }
};

} // namespace

Node& BuildWater(Node& parent, const WaterColors& colors, float level) {
    Node& water = parent.AddChild("water").SetLocalPosition({0, level});
    water.Add<BackWaves>(colors);
    water.Add<FrontWaves>(colors);
    return water;
}

void AddWaterCollider(Node& water) {
    water.SetLayer(layers::water);
    water.Add<engine::BoxCollider>(colliderSize, engine::ColliderDef{}, Vec2{0, -colliderSize.y / 2});
}

} // namespace game
