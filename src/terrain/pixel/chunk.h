#pragma once

#include "terrain/pixel/painting.h"
#include "terrain/pixel/texture_source.h"

namespace Shardfall {

class IChunkCollider;

/// One tile of a layer. Positions are its own pixels.
class IChunk {
public:
    virtual ~IChunk() = default;
    virtual void Init() = 0;
    virtual bool IsOccupied(Vec2i at) const = 0;
};

/// A chunk that lies over another.
class IChildChunk : public IChunk {
public:
    IChunk* Parent = nullptr;
};

/// What the layer gives a chunk before its `Init`.
struct ITexturedChunk {
    int SortingLayerID = 0;
    ITextureSource* TextureSource = nullptr;
};

/// A chunk that is only seen. It paints into its source's texture, and uploads that at most once a frame.
class PaintableChunk : public engine::Component, public IChunk, public ITexturedChunk {
public:
    /// Needs a `TextureRenderer` on the node.
    void Init() override;
    /// Paints one rectangle of a stamp, and tells whether any pixel was written.
    virtual bool Paint(const RectInt& r, const PaintingParameters& pp);
    /// Whether that pixel can be seen at all.
    bool IsOccupied(Vec2i at) const override;
    void Update() override;

protected:
    /// Cuts `r` down to the chunk; false when nothing is left.
    bool Clip(const RectInt& r, RectInt& area) const;

    /// Asked for once, since a source may make a new one each time.
    TexturePtr texture;

private:
    bool painted = false;
};

/// A chunk that is solid too. It keeps the runs of its solid pixels, and has the `IChunkCollider` on its node
/// rebuild the colliders in each frame in which they changed.
class CollidableChunk : public PaintableChunk {
public:
    void Init() override;
    bool Paint(const RectInt& r, const PaintingParameters& pp) override;
    /// Whether that pixel is solid, whatever it looks like.
    virtual bool IsOccupiedAt(Vec2i at) const;
    void Update() override;

    /// At `Init`, pixels with more alpha than this become solid.
    float AlphaTreshold = 0.01f;

private:
    void PrepareColumns();

    std::vector<Column> columns;
    IChunkCollider* chunkCollider = nullptr;
    bool colliderChanged = true;
};

/// Also counts as solid wherever one of its child chunks is occupied.
class ComplexChunk : public CollidableChunk {
public:
    void Init() override;
    bool IsOccupiedAt(Vec2i at) const override;

    /// `Init` empties it.
    std::vector<IChildChunk*> ChildChunks;
};

} // namespace Shardfall
