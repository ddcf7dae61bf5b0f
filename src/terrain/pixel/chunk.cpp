/*
 * Applies stamps to a chunk's picture and to its solid runs, and leaves the texture upload and the
 * collider rebuild to the next Update. Init has to come first: it fetches the texture, and a
 * collidable chunk then reads its first runs from it. After that, Paint changes pixels and runs
 * and raises a flag for each, and Update clears the flags and acts on them. Picture and runs are
 * changed by separate modes of a stamp, so they may differ.
 */
#include "terrain/pixel/chunk.h"

#include "engine/scene/node.h"
#include "terrain/pixel/chunk_collider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Shardfall {

void PaintableChunk::Init() {
    auto* renderer = GetNode().Get<engine::TextureRenderer>();
    texture = TextureSource ? TextureSource->Texture() : nullptr;
    if (!renderer || !texture)
        throw std::logic_error("a chunk needs a renderer and a source with a texture");

    renderer->texture = texture;
    renderer->pivot = {0, 0};
    renderer->pixelsPerUnit = static_cast<float>(TextureSource->PPU);
    TextureSource->SetUpToRenderer(*renderer);
    renderer->sorting.layer = SortingLayerID;
}

bool PaintableChunk::Clip(const RectInt& r, RectInt& area) const {
    // Before Init the texture is null, so everything clips to nothing and callers need no check of
    // their own.
    return texture && RectExtensions::Intersects(r, {0, 0, texture->Width(), texture->Height()}, area);
}

bool PaintableChunk::Paint(const RectInt& r, const PaintingParameters& pp) {
    RectInt area;
    if (pp.PaintingMode == PaintingMode::NONE || !Clip(r, area))
        return false;

    const bool adds = pp.PaintingMode == PaintingMode::ADD_COLOR;
    for (int x = area.x; x < area.Right(); ++x)
        for (int y = area.y; y < area.Top(); ++y)
            texture->SetPixel(x, y, adds ? texture->GetPixel(x, y) + pp.Color : pp.Color);
    painted = true;
    return true;
}

bool PaintableChunk::IsOccupied(Vec2i at) const {
    RectInt pixel;
    return Clip({at.x, at.y, 1, 1}, pixel) && texture->GetPixel(at.x, at.y).a > 0;
}

void PaintableChunk::Update() {
    if (std::exchange(painted, false))
        texture->Apply();
}

void CollidableChunk::Init() {
    // The base goes first, because PrepareColumns reads the texture that it fetches.
    PaintableChunk::Init();
    chunkCollider = GetNode().Get<IChunkCollider>();
    PrepareColumns();
}

void CollidableChunk::PrepareColumns() {
    columns.clear();
    for (int x = 0; x < texture->Width(); ++x) {
        std::vector<Range> runs;
        for (int y = 0; y < texture->Height(); ++y) {
            if (texture->GetPixel(x, y).a <= AlphaTreshold)
                continue;
            // A solid pixel directly above the last run extends it. Solid rows 2, 3, 4 and 7
            // become the runs {2, 4} and {7, 7}.
            if (!runs.empty() && runs.back().Max == y - 1)
                runs.back().Max = y;
            else
                runs.push_back({y, y});
        }
        columns.push_back({x, std::move(runs)});
    }
    colliderChanged = true;
}

bool CollidableChunk::Paint(const RectInt& r, const PaintingParameters& pp) {
    if (RectInt area; Clip(r, area))
        for (int x = area.x; x < area.Right(); ++x) {
            // DelRange spares its bounds while SumRange includes them. For an area with y 4 and
            // height 3, the calls get {3, 7} and {4, 6}, and both affect rows 4 to 6.
            if (pp.DestructionMode == DestructionMode::DESTROY)
                colliderChanged |= columns[x].DelRange({area.y - 1, area.Top()});
            else if (pp.DestructionMode == DestructionMode::BUILD)
                colliderChanged |= columns[x].SumRange({area.y, area.Top() - 1});
        }
    // The result speaks of the picture alone: a stamp with painting mode NONE returns false even
    // if it changed the runs.
    return PaintableChunk::Paint(r, pp);
}

bool CollidableChunk::IsOccupiedAt(Vec2i at) const {
    return at.x >= 0 && at.x < std::ssize(columns) && columns[at.x].isWithin(at.y);
}

void CollidableChunk::Update() {
    PaintableChunk::Update();
    // The flag starts out true, so the first Update builds the colliders even if nothing was
    // painted.
    if (std::exchange(colliderChanged, false) && chunkCollider)
        chunkCollider->UpdateColliders(columns, *TextureSource);
}

void ComplexChunk::Init() {
    CollidableChunk::Init();
    ChildChunks.clear();
}

bool ComplexChunk::IsOccupiedAt(Vec2i at) const {
    return CollidableChunk::IsOccupiedAt(at) ||
           std::ranges::any_of(ChildChunks, [at](const IChildChunk* child) { return child->IsOccupied(at); });
}

} // namespace Shardfall
