#pragma once

#include "engine/render/batch.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace engine {

class CornerTile;

/// The painter for OpenGL ES 3. Edges are smooth without multisampling: pictures fade out within their own
/// pixels, and boxes and lines get a fringe that is one pixel wide.
class GlPainter final : public Painter {
public:
    void BeginFrame(Vec2i screenSize, Color background);
    void EndFrame() { batch.Flush(); }
    /// Between frames.
    void ForgetPictures() { textures.StartOver(); }
    int DrawCalls() const { return batch.DrawCalls(); }

    void SetTransform(const Transform& toPixels) override { transform = toPixels; }
    const Transform& GetTransform() const override { return transform; }
    void SetOpacity(float value) override { opacity = value; }
    float GetOpacity() const override { return opacity; }
    void PushClip(const Rect& pixels) override;
    void PopClip() override;
    bool IsVisible(const Rect& box) const override;

    void DrawPicture(Picture picture, const Rect& box, Color tint = {}) override;
    void DrawTriangles(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) override;
    void DrawRepeating(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) override;
    void DrawTexture(const Texture& texture, const Rect& box, Color tint = {}) override;
    void DrawRoundedBox(const Rect& box, float radius, Color color, float borderWidth = 0) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void DrawCoverage(std::uint64_t key, const std::function<CoverageBitmap()>& rasterise, const Rect& box,
                      Color color) override;
    void Submit() override { batch.Submit(); }

private:
    Pixel Faded(Color color) const { return Pixel::Of(color.WithAlpha(color.a * opacity)); }
    Vec2 SizeOnScreen(Vec2 size) const;
    BatchState StateFor(const Region& region, const Rect& box, bool colorIsOpaque) const;

    void AddQuad(const Region& region, const Rect& box, Pixel color);
    void AddMesh(Picture picture, Vec2 fullSize, PictureUse use, std::span<const Vertex> vertices,
                 std::span<const std::uint32_t> indices);
    void AddTiledBox(const CornerTile& tile, const Rect& box, float radius, bool isHollow, Pixel color);
    /// Adds the vertices of a rounded box's outline, moved inward by `inset`, and returns the first.
    std::uint32_t AddRing(const Rect& box, float radius, Vec2 inset, int cornerPoints, Pixel color);
    void JoinRings(std::uint32_t outer, std::uint32_t inner, int cornerPoints);
    void FillRing(std::uint32_t ring, int cornerPoints);

    Batch batch;
    TextureCache textures{batch};
    Transform transform;
    float opacity = 1;
    /// The first is the whole screen.
    std::vector<Rect> clips;
};

} // namespace engine
