#pragma once

#include "contracts/common.h"
#include "engine/render/painter.h"

// The scenery has no ends, so it is drawn as bands that are cut to the camera's view every frame.
namespace game {

/// Fills a box with a vertical gradient. An empty box draws nothing.
void DrawGradient(engine::Painter& painter, const Rect& box, Color top, Color bottom);

/// Fills a box with one row of a picture, repeated sideways. One repeat begins at `originX`.
void DrawStrip(engine::Painter& painter, Picture picture, const Rect& box, float originX, Color tint = {});

/// Fills a box with a picture, at its own size, repeated both ways. One repeat begins at `origin`.
void DrawPattern(engine::Painter& painter, Picture picture, const Rect& box, Vec2 origin);

/// The size of a picture in world units.
inline Vec2 WorldSize(Picture picture) {
    return picture.Size() / Picture::pixelsPerUnit;
}

/// What the main camera shows, in the space of an upright node.
Rect ViewFrom(const Node& node);

} // namespace game
