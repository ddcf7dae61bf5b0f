#pragma once

#include "engine/render/picture.h"

#include <optional>

namespace engine {

struct Bitmap;

/// How far a silhouette reaches beyond its picture's shapes, in SVG pixels.
inline constexpr float silhouetteMargin = 13;

/// A picture's shapes in plain white, swollen by the margin. It is larger by as much on every side, so that
/// drawn behind the picture, on the same centre, it gives it a rim.
Picture SilhouetteOf(Picture picture);

/// The picture whose silhouette has this key, if it is a silhouette's.
std::optional<Picture> SourceOfSilhouette(const std::string& key);

/// White wherever `shapes` has cover within `radius` pixels.
Bitmap Swell(const Bitmap& shapes, float radius);

} // namespace engine
