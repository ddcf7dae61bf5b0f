#pragma once

#include "engine/core/maths.h"

#include <string>

namespace engine {

/// Names one SVG of assets/art by its path without the extension, such as "icons/coin". Cheap to copy. It is
/// rasterised only when drawn, at the size at which it is drawn.
class Picture {
public:
    /// World art is drawn at this many SVG pixels to the unit.
    static constexpr float pixelsPerUnit = 100;

    /// No picture: a sprite draws nothing, an image or a mesh its plain colour.
    Picture() = default;
    /// Throws an `AssetError` when there is no such file.
    Picture(const std::string& key);
    Picture(const char* key) : Picture(std::string(key)) {}

    const std::string& Key() const;
    /// In SVG pixels.
    Vec2 Size() const;

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Picture&) const = default;

private:
    struct Entry;
    const Entry* entry = nullptr;
};

} // namespace engine
