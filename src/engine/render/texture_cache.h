#pragma once

#include "engine/render/gl_texture.h"
#include "engine/render/painter.h"
#include "engine/render/shelf_packer.h"

#include <memory>
#include <unordered_map>

namespace engine {

class Batch;

/// Where the pixels of a picture or glyph lie in a texture.
struct Region {
    const GlTexture* texture = nullptr;
    /// The part of the picture that is stored, in the picture's own coordinates from 0 to 1.
    Rect part{{0, 0}, {1, 1}};
    /// The texture coordinates of that part's bottom left and top right corners.
    Rect uv{{0, 1}, {1, 0}};
    bool isOpaque = false;
};

/// How a picture is going to be drawn, which decides how it can be stored.
enum class PictureUse {
    /// In one piece, so its blank margins can be left out.
    Whole,
    Parts,
    Repeating,
};

/// Rasterises pictures on demand and keeps them, and glyphs, in textures. What is small shares one atlas, and
/// thereby one batch; what is large or repeats has a texture of its own. A region holds until the next call.
class TextureCache {
public:
    /// The batch is flushed before pixels that it may be using are dropped.
    explicit TextureCache(Batch& batch);

    /// Drops the textures that have been idle longest, when there are too many.
    void BeginFrame(Vec2 screenSize);
    /// Between frames: drops all but the large pictures of the last few frames.
    void StartOver();

    const Region& OfPicture(Picture picture, Vec2 sizeOnScreen, PictureUse use);
    const Region& OfCoverage(std::uint64_t key, const std::function<CoverageBitmap()>& rasterise);
    Region OfTexture(const Texture& texture);
    /// Plain white, in the atlas.
    const Region& White() const { return white; }

private:
    struct Raster {
        Region region;
        int longSide;
        PictureUse use;
        /// Null when it lies in the atlas.
        std::unique_ptr<GlTexture> ownTexture;
        int lastFrame = 0;
    };

    struct PaintedTexture {
        std::weak_ptr<const Bitmap> source;
        std::unique_ptr<GlTexture> texture;
    };

    std::optional<int> FixedSideOf(Picture picture);
    Raster MakeRaster(Picture picture, int longSide, PictureUse use);
    Region AddToAtlas(const Bitmap& bitmap, const PixelBox& box);
    void MakeRoomInAtlas();
    void EmptyAtlas();
    void DropIdleTextures();
    void DropTexturesIdleSince(int lastFrame);

    Batch& batch;
    int maxSide;
    std::unique_ptr<GlTexture> atlas;
    ShelfPacker packer;
    Region white;
    float screenArea = 0;
    int frame = 0;
    std::optional<int> lastFullFrame;

    /// By the address of the picture's key.
    std::unordered_map<const std::string*, std::vector<Raster>> rasters;
    std::unordered_map<const std::string*, std::optional<int>> fixedSides;
    std::unordered_map<std::uint64_t, Region> coverages;
    std::vector<PaintedTexture> paintedTextures;
    bool hasNewOwnTextures = false;
};

} // namespace engine
