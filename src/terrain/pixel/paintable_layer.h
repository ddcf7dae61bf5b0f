#pragma once

#include "engine/scene/node.h"
#include "terrain/pixel/chunk.h"

#include <functional>

namespace Shardfall {

struct LayerSettings {
    int ChunkCountX = 1;
    int ChunkCountY = 1;
    /// Gives a chunk's node its components. A chunk, a texture source and a renderer are added if it does
    /// not.
    std::function<void(engine::Node& chunk)> chunkTemplate;
    /// The whole picture. What is left over when it is divided among the chunks is not used.
    std::shared_ptr<const engine::Texture> OriginalTexture;
    int PPU = 1;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
    int SortingLayerID = 0;
};

/// A picture cut into a grid of chunks, with its lower left corner on the node. It paints stamps across the
/// chunks' borders. This is all of a `PaintableLayer` that does not depend on the kind of chunk.
class ChunkGrid : public engine::Component {
public:
    /// Throws `std::invalid_argument` unless every chunk gets at least one pixel.
    explicit ChunkGrid(LayerSettings settings);

    void InitChunks();
    /// Chunks are numbered column by column, upward. Outside the layer the answers are -1 and null.
    int GetChunkIDByPosition(Vec2i position) const;
    PaintableChunk* GetChunkByPosition(Vec2i position) const;
    /// Whatever of the stamp lies outside the layer is dropped.
    void Paint(const PaintingParameters& pp);

    const LayerSettings settings;

protected:
    using ChunkMaker = std::function<PaintableChunk&(engine::Node&)>;
    void SpawnGrid(const ChunkMaker& chunkOf);

private:
    PaintableChunk& SpawnChunk(Vec2i corner, const ChunkMaker& chunkOf);
    engine::Texture CutBlock(Vec2i corner) const;
    void PaintColumn(int x, int y, Range r, const PaintingParameters& pp);

    Vec2i chunkSize;
    std::vector<PaintableChunk*> grid;
};

template <typename T>
class ILayer {
public:
    virtual ~ILayer() = default;
    virtual const std::vector<T*>& Chunks() const = 0;
    virtual void SpawnChunks() = 0;
};

/// A layer whose chunks are all of kind `T`. It has none until `SpawnChunks`.
template <std::derived_from<PaintableChunk> T>
class PaintableLayer : public ChunkGrid, public ILayer<T> {
public:
    using ChunkGrid::ChunkGrid;

    const std::vector<T*>& Chunks() const override { return chunks; }

    void SpawnChunks() override {
        chunks.clear();
        SpawnGrid([this](engine::Node& node) -> T& {
            T* given = node.Get<T>();
            return *chunks.emplace_back(given ? given : &node.Add<T>());
        });
    }

private:
    std::vector<T*> chunks;
};

/// A layer that sets itself up as it starts.
class BasicPaintableLayer : public PaintableLayer<PaintableChunk> {
public:
    using PaintableLayer::PaintableLayer;

    void Start() override {
        SpawnChunks();
        InitChunks();
    }
};

} // namespace Shardfall
