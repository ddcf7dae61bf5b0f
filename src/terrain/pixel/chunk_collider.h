#pragma once

#include "terrain/pixel/painting.h"
#include "terrain/pixel/texture_source.h"

namespace Shardfall {

/// Makes a chunk's runs solid.
class IChunkCollider {
public:
    virtual ~IChunkCollider() = default;
    virtual void UpdateColliders(const std::vector<Column>& pixelData,
                                 const ITextureSource& textureSource) = 0;
};

class NoChunkCollider : public engine::Component, public IChunkCollider {
public:
    void UpdateColliders(const std::vector<Column>&, const ITextureSource&) override {}
};

/// Covers exactly the solid pixels with box colliders, by quartering the chunk until each region is wholly
/// solid or wholly empty. Boxes that are still right after a change are kept, and so are their contacts.
class QuadTreeChunkCollider : public engine::Component, public IChunkCollider {
public:
    void UpdateColliders(const std::vector<Column>& pixelData, const ITextureSource& textureSource) override;

private:
    void QuadTreeToRect(const std::vector<Column>& columns, const RectInt& region);
    void MatchBoxesToRects();

    /// In the node's space.
    std::vector<engine::Rect> rects;
    float PPU = 1;
};

} // namespace Shardfall
