/*
 * Cuts a picture into equal chunks, each on a child node of its own, and routes stamps to them.
 * SpawnGrid must run before InitChunks, since a chunk's Init needs the texture source and renderer
 * that SpawnChunk provides. Paint then splits a stamp into columns, and each column into pieces by
 * chunk. The order in which the grid is filled and the numbering in GetChunkIDByPosition have to
 * agree.
 */
#include "terrain/pixel/paintable_layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Shardfall {
namespace {

Vec2i ChunkSizeOf(const LayerSettings& settings) {
    if (!settings.OriginalTexture || settings.PPU <= 0)
        throw std::invalid_argument("a layer needs a picture and a positive number of pixels to the unit");

    const Vec2i size = settings.OriginalTexture->Size();
    const Vec2i count{settings.ChunkCountX, settings.ChunkCountY};
    if (count.x <= 0 || count.y <= 0 || count.x > size.x || count.y > size.y)
        throw std::invalid_argument(
            fmt::format("cannot cut {}x{} pixels into {}x{} chunks", size.x, size.y, count.x, count.y));
    // Rounds down, so 100 pixels in 3 chunks give 33 each and the last pixel is unused.
    return size / count;
}

} // namespace

// Reads the member settings, which are declared and so initialised before chunkSize; the parameter
// has been moved from by then.
ChunkGrid::ChunkGrid(LayerSettings given) : settings(std::move(given)), chunkSize(ChunkSizeOf(settings)) {}

void ChunkGrid::SpawnGrid(const ChunkMaker& chunkOf) {
    grid.clear();
    // Columns on the outside, rows within: this is the order that the chunk numbers assume.
    for (int column = 0; column < settings.ChunkCountX; ++column)
        for (int row = 0; row < settings.ChunkCountY; ++row)
            grid.push_back(&SpawnChunk(Vec2i{column, row} * chunkSize, chunkOf));
}

PaintableChunk& ChunkGrid::SpawnChunk(Vec2i corner, const ChunkMaker& chunkOf) {
    engine::Node& node = GetNode().AddChild(fmt::format("Chunk{}", grid.size()));
    node.SetLocalPosition(Vec2(corner) / static_cast<float>(settings.PPU));
    // Runs before the lookups below, so that what the template adds is found and not added a
    // second time.
    if (settings.chunkTemplate)
        settings.chunkTemplate(node);

    PaintableChunk& chunk = chunkOf(node);
    ITextureSource* source = node.Get<ITextureSource>();
    chunk.TextureSource = source ? source : &node.Add<SingleTextureSource>();
    chunk.TextureSource->SetTexture(CutBlock(corner));
    chunk.TextureSource->PPU = settings.PPU;
    if (!node.Get<engine::TextureRenderer>())
        node.Add<engine::TextureRenderer>(nullptr, engine::Sorting{});
    return chunk;
}

engine::Texture ChunkGrid::CutBlock(Vec2i corner) const {
    engine::Texture block(chunkSize);
    block.filterMode = settings.filterMode;
    for (int y = 0; y < chunkSize.y; ++y)
        for (int x = 0; x < chunkSize.x; ++x)
            block.SetPixel(x, y, settings.OriginalTexture->GetPixel(corner.x + x, corner.y + y));
    block.Apply();
    return block;
}

void ChunkGrid::InitChunks() {
    for (PaintableChunk* chunk : grid) {
        // Set before Init, which copies it to the renderer.
        chunk->SortingLayerID = settings.SortingLayerID;
        chunk->Init();
    }
}

int ChunkGrid::GetChunkIDByPosition(Vec2i position) const {
    const Vec2i cell = position / chunkSize;
    // The position itself is tested for being negative, because division rounds toward zero and
    // would put pixel -1 in cell 0.
    if (position.x < 0 || position.y < 0 || cell.x >= settings.ChunkCountX || cell.y >= settings.ChunkCountY)
        return -1;
    // With 4 chunks to a column, cell {2, 1} has number 1 + 2 * 4 = 9.
    return cell.y + cell.x * settings.ChunkCountY;
}

PaintableChunk* ChunkGrid::GetChunkByPosition(Vec2i position) const {
    const int id = GetChunkIDByPosition(position);
    return id >= 0 && id < std::ssize(grid) ? grid[id] : nullptr;
}

void ChunkGrid::Paint(const PaintingParameters& pp) {
    int x = pp.Position.x;
    for (const Range& run : pp.Shape.Ranges)
        PaintColumn(x++, pp.Position.y + run.Min, run, pp);
}

void ChunkGrid::PaintColumn(int x, int y, Range r, const PaintingParameters& pp) {
    const int top = y + r.Length();
    // Visits the base row of each chunk that the run reaches; a run that starts below the layer
    // begins with the bottom chunk. With chunks 32 high, rows 20 to 49 visit bases 0 and 32.
    for (int base = std::max(y, 0) / chunkSize.y * chunkSize.y; base <= top; base += chunkSize.y) {
        PaintableChunk* chunk = GetChunkByPosition({x, base});
        // Off the side or past the top, no later base can hit a chunk either.
        if (!chunk)
            return;
        // The whole run is passed in the chunk's own rows, and the chunk clips it. For rows 20 to
        // 49, base 32 gets y -12 and height 30, of which 0 to 17 remain.
        chunk->Paint({x % chunkSize.x, y - base, 1, r.Length() + 1}, pp);
    }
}

} // namespace Shardfall
