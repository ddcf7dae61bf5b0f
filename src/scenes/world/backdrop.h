#pragma once

#include "engine/render/drawable.h"
#include "scenes/world/world.h"

namespace game {

/// The sky, the sun, the clouds, the far land, the open sea and whatever drifts through the air. It fills the
/// camera's view wherever that is, and looks the same at any zoom. The picture follows from the time and the
/// camera alone, so a game that is not drawn pays nothing for it.
class Backdrop : public engine::Drawable {
public:
    /// The horizon sinks as the camera climbs above `water`.
    Backdrop(const World& world, const Node& water);

    void Draw(engine::Painter& painter) const override;

    /// Has the sky and the land filled while the rest of the frame is prepared. That is wasted behind menus,
    /// where the driver would have skipped whatever an opaque screen covers.
    bool submitsEarly = false;

private:
    struct View;

    void DrawSky(engine::Painter& painter, const View& view) const;
    void DrawClouds(engine::Painter& painter, const View& view) const;
    void DrawLand(engine::Painter& painter, const View& view) const;
    void DrawSea(engine::Painter& painter, const View& view) const;
    void DrawMotes(engine::Painter& painter, const View& view, bool beyondLand) const;

    Scenery scenery;
    WaterColors seaColors;
    const Node& water;
    Picture wave = "worlds/shared/wave";
    Picture foam = "worlds/shared/foam";
};

} // namespace game
