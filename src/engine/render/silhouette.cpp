/*
 * Names silhouettes by a suffix on the picture's key, and grows the shapes in a bitmap by a
 * radius. `SourceOfSilhouette` undoes what `SilhouetteOf` does to the key, while `Swell` stamps a
 * ring of taps round each pixel that has any alpha.
 */
#include "engine/render/silhouette.h"

#include "engine/render/bitmap.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view keySuffix = "#silhouette";

struct Tap {
    Vec2i offset;
    float weight;
};

/// The soft edge of a disc. Its inside can be left out, since any shape but a speck also crosses the edge.
std::vector<Tap> RingOfTaps(float radius) {
    constexpr float ringWidth = 2.5f;
    const int reach = static_cast<int>(radius) + 1;
    std::vector<Tap> taps{{{0, 0}, 1}};
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) {
            // For a radius of 4, an offset of (4, 0) has depth 1 and full weight, (3, 3) weighs
            // about 0.76, and (5, 0) and (2, 0) are left out.
            const float depth = radius + 1 - std::hypot(static_cast<float>(x), static_cast<float>(y));
            if (depth > 0 && depth < ringWidth)
                taps.push_back({{x, y}, Clamp01(depth)});
        }
    return taps;
}

} // namespace

Picture SilhouetteOf(Picture picture) {
    // The address can serve as the key because `Picture` keeps one string for each entry for good.
    static std::unordered_map<const std::string*, Picture> silhouettes;
    Picture& silhouette = silhouettes[&picture.Key()];
    if (picture && !silhouette)
        silhouette = picture.Key() + std::string(keySuffix);
    return silhouette;
}

std::optional<Picture> SourceOfSilhouette(const std::string& key) {
    if (!key.ends_with(keySuffix))
        return std::nullopt;
    return key.substr(0, key.size() - keySuffix.size());
}

Bitmap Swell(const Bitmap& shapes, float radius) {
    const std::vector<Tap> taps = RingOfTaps(radius);
    Bitmap swollen(shapes.size);
    for (int y = 0; y < shapes.size.y; ++y)
        for (int x = 0; x < shapes.size.x; ++x) {
            const std::uint8_t source = shapes.At(x, y).a;
            if (source == 0)
                continue;
            for (const Tap& tap : taps) {
                // Cover that would fall outside the bitmap lands on its border pixels.
                Pixel& pixel = swollen.At(std::clamp(x + tap.offset.x, 0, shapes.size.x - 1),
                                          std::clamp(y + tap.offset.y, 0, shapes.size.y - 1));
                // The strongest cover wins, so overlapping stamps do not add up.
                const auto cover = std::max(pixel.a, static_cast<std::uint8_t>(source * tap.weight));
                pixel = {cover, cover, cover, cover};
            }
        }
    return swollen;
}

} // namespace engine
