#include "engine/render/texture_cache.h"

#include "engine/platform/heap.h"
#include "engine/render/batch.h"
#include "engine/render/texture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The atlas starts at this size and grows in height by as much.
constexpr Vec2i atlasStep{2048, 1024};
constexpr int largestSide = 4096;
/// An atlas that fills again within this many frames is too small for what is on the screen.
constexpr int thrashingFrames = 2;
/// How many screens' worth of pixels the textures of their own may hold before the idle ones go.
constexpr float ownTexturesBudget = 2.5f;
/// A small window is budgeted for as one of this many pixels.
constexpr float leastScreenArea = 1280 * 720;

// Sizes go up in steps of the root of 2, and a raster serves a range of sizes wider than a step, so that a
// picture that pulses or grows is rasterised a few times at most.
constexpr float smallestSide = 20;
/// From here on the steps are half as wide, to save memory.
constexpr float largeSide = 640;
constexpr float mostMagnification = 1.06f;
constexpr float mostMinification = 1.9f;
/// A picture that is stretched along one axis is rasterised no finer than this many times the other.
constexpr float mostAnisotropy = 2;

float WantedLongSide(Picture picture, Vec2 sizeOnScreen) {
    const Vec2 size = picture.Size();
    const Vec2 scale = sizeOnScreen / size;
    return std::max(size.x, size.y) *
           std::min(std::max(scale.x, scale.y), mostAnisotropy * std::min(scale.x, scale.y));
}

/// No raster has more pixels than the screen: what is larger still is mostly out of sight, or a soft glow.
int LongestSideWithin(Picture picture, float area) {
    const Vec2 size = picture.Size();
    return static_cast<int>(std::sqrt(area * std::max(size.x / size.y, size.y / size.x)));
}

int StepAbove(float side) {
    const float stepsPerOctave = side > largeSide ? 4 : 2;
    const float steps = std::ceil(stepsPerOctave * std::log2(side / mostMagnification / smallestSide));
    return static_cast<int>(std::ceil(smallestSide * std::exp2(steps / stepsPerOctave)));
}

bool SuitsAtlas(Vec2i size) {
    // A taller picture would open a shelf that little else fills.
    constexpr int mostHeight = 232;
    constexpr int largestArea = 280 * 280;
    return size.x <= atlasStep.x / 2 && size.y <= mostHeight && size.x * size.y <= largestArea;
}

/// A box of pixels as a share of their bitmap, with y pointing up.
Rect PartOf(const PixelBox& box, Vec2 wholeSize) {
    const Vec2 topLeft = Vec2(box.corner) / wholeSize;
    const Vec2 bottomRight = Vec2(box.corner + box.size) / wholeSize;
    return {{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}};
}

} // namespace

TextureCache::TextureCache(Batch& batch)
    : batch(batch), maxSide(std::min(largestSide, GlTexture::MaxSide())),
      atlas(std::make_unique<GlTexture>(atlasStep)), packer(atlas->Size()) {
    ReturnLargeBlocksAtOnce();
    EmptyAtlas();
}

void TextureCache::BeginFrame(Vec2 screenSize) {
    screenArea = std::max(screenSize.x * screenSize.y, leastScreenArea);
    std::erase_if(paintedTextures, [](const PaintedTexture& painted) { return painted.source.expired(); });
    if (std::exchange(hasNewOwnTextures, false))
        DropIdleTextures();
    ++frame;
}

void TextureCache::StartOver() {
    EmptyAtlas();
    // The scenery on both sides of a cut is often the same, with a few empty frames between.
    constexpr int recentFrames = 5;
    DropTexturesIdleSince(frame - recentFrames);
    lastFullFrame.reset();
    TrimHeap();
}

const Region& TextureCache::OfPicture(Picture picture, Vec2 sizeOnScreen, PictureUse use) {
    const std::optional<int> fixedSide = FixedSideOf(picture);
    const int limit = std::min(maxSide, fixedSide.value_or(LongestSideWithin(picture, screenArea)));
    const float wanted =
        fixedSide ? limit
                  : std::min<float>(std::max(smallestSide, WantedLongSide(picture, sizeOnScreen)), limit);
    std::vector<Raster>& known = rasters[&picture.Key()];
    Raster* best = nullptr;
    for (Raster& raster : known)
        if (raster.use == use && raster.longSide * mostMagnification >= wanted &&
            raster.longSide <= wanted * mostMinification && (!best || raster.longSide < best->longSide))
            best = &raster;
    if (!best)
        best = &known.emplace_back(MakeRaster(picture, std::min(StepAbove(wanted), limit), use));
    best->lastFrame = frame;
    return best->region;
}

const Region& TextureCache::OfCoverage(std::uint64_t key, const std::function<CoverageBitmap()>& rasterise) {
    if (const auto found = coverages.find(key); found != coverages.end())
        return found->second;

    const CoverageBitmap coverage = rasterise();
    Bitmap bitmap(coverage.size);
    std::transform(coverage.pixels.begin(), coverage.pixels.end(), bitmap.pixels.begin(),
                   [](std::uint8_t cover) {
                       return Pixel{cover, cover, cover, cover};
                   });
    const Region region = AddToAtlas(bitmap, {{0, 0}, bitmap.size});
    return coverages[key] = region;
}

Region TextureCache::OfTexture(const Texture& texture) {
    for (const PaintedTexture& painted : paintedTextures)
        if (painted.source.lock() == texture.Applied())
            return {painted.texture.get()};
    paintedTextures.push_back({texture.Applied(), std::make_unique<GlTexture>(*texture.Applied())});
    return {paintedTextures.back().texture.get()};
}

std::optional<int> TextureCache::FixedSideOf(Picture picture) {
    const auto [entry, isNew] = fixedSides.try_emplace(&picture.Key());
    if (isNew)
        entry->second = FixedRasterSide(picture);
    return entry->second;
}

TextureCache::Raster TextureCache::MakeRaster(Picture picture, int longSide, PictureUse use) {
    const Vec2 naturalSize = picture.Size();
    const Vec2i size =
        glm::max(glm::round(naturalSize * (longSide / std::max(naturalSize.x, naturalSize.y))), 1.f);
    const Bitmap bitmap = Rasterise(picture, size);
    const PixelBox box = use == PictureUse::Whole ? bitmap.InkedBox() : PixelBox{{0, 0}, size};

    Raster raster{.longSide = longSide, .use = use};
    if (use != PictureUse::Repeating && SuitsAtlas(box.size)) {
        raster.region = AddToAtlas(bitmap, box);
    } else {
        raster.ownTexture = box.size == size ? std::make_unique<GlTexture>(bitmap)
                                             : std::make_unique<GlTexture>(bitmap.Cut(box));
        raster.region.texture = raster.ownTexture.get();
        hasNewOwnTextures = true;
    }
    raster.region.part = PartOf(box, size);
    raster.region.isOpaque = bitmap.IsOpaque();
    return raster;
}

Region TextureCache::AddToAtlas(const Bitmap& bitmap, const PixelBox& box) {
    // A rim of its own edge pixels keeps filtering from reaching a neighbour.
    const Bitmap rimmed = bitmap.Cut({box.corner - 1, box.size + 2});
    std::optional<Vec2i> corner = packer.Place(rimmed.size);
    if (!corner) {
        MakeRoomInAtlas();
        corner = packer.Place(rimmed.size);
    }
    atlas->Upload(rimmed, corner.value());

    const Vec2 topLeft = Vec2(*corner + 1) / Vec2(atlas->Size());
    const Vec2 bottomRight = Vec2(*corner + 1 + box.size) / Vec2(atlas->Size());
    return {.texture = atlas.get(), .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

void TextureCache::MakeRoomInAtlas() {
    batch.Flush();
    const bool isThrashing = lastFullFrame && frame - *lastFullFrame < thrashingFrames;
    lastFullFrame = frame;
    if (const int height = atlas->Size().y + atlasStep.y; isThrashing && height <= maxSide)
        atlas = std::make_unique<GlTexture>(Vec2i{atlasStep.x, height});
    EmptyAtlas();
}

void TextureCache::EmptyAtlas() {
    coverages.clear();
    for (auto& [key, known] : rasters)
        std::erase_if(known, [](const Raster& raster) { return !raster.ownTexture; });
    packer = ShelfPacker(atlas->Size());
    white = AddToAtlas(Bitmap({1, 1}, Pixel::Of(colors::white)), {{0, 0}, {1, 1}});
    white.isOpaque = true;
}

void TextureCache::DropIdleTextures() {
    std::vector<std::pair<int, int>> framesAndAreas;
    for (const auto& [key, known] : rasters)
        for (const Raster& raster : known)
            if (raster.ownTexture)
                framesAndAreas.emplace_back(raster.lastFrame,
                                            raster.ownTexture->Size().x * raster.ownTexture->Size().y);
    std::sort(framesAndAreas.rbegin(), framesAndAreas.rend());

    int keptArea = 0;
    for (const auto& [lastFrame, area] : framesAndAreas) {
        keptArea += area;
        if (keptArea > ownTexturesBudget * screenArea && lastFrame != frame)
            return DropTexturesIdleSince(lastFrame);
    }
}

void TextureCache::DropTexturesIdleSince(int lastFrame) {
    for (auto& [key, known] : rasters)
        std::erase_if(
            known, [&](const Raster& raster) { return raster.ownTexture && raster.lastFrame <= lastFrame; });
}

} // namespace engine
