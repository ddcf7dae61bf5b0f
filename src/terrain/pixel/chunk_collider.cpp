/*
 * Turns a chunk's solid runs into box colliders on its node. Each update rebuilds the list of
 * wanted rectangles by recursive quartering, then compares it with the boxes already there. Only
 * the differences touch the physics: missing boxes are added and leftover ones destroyed.
 */
#include "terrain/pixel/chunk_collider.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace Shardfall {
namespace {

using engine::BoxCollider;

constexpr float sameBoxSquaredDistance = 1e-10f;

int CountSolidPixels(const std::vector<Column>& columns, const RectInt& region) {
    int count = 0;
    // Each run adds its overlap with the region. Run {2, 5} in a region with y 4 and height 4
    // gives min(6, 8) - max(2, 4) = 2, for rows 4 and 5. Runs that overlapped would be counted
    // twice and spoil the test for a full region.
    for (int x = region.x; x < region.Right(); ++x)
        for (const Range& run : columns.at(x).Ranges)
            count += std::max(0, std::min(run.Max + 1, region.Top()) - std::max(run.Min, region.y));
    return count;
}

bool Matches(const BoxCollider& box, const engine::Rect& rect) {
    return engine::SquaredLength(box.Offset() - rect.Center()) < sameBoxSquaredDistance &&
           engine::SquaredLength(box.Size() - rect.Size()) < sameBoxSquaredDistance;
}

} // namespace

void QuadTreeChunkCollider::UpdateColliders(const std::vector<Column>& pixelData,
                                            const ITextureSource& textureSource) {
    PPU = static_cast<float>(textureSource.PPU);
    const Vec2i size = textureSource.Texture()->Size();
    rects.clear();
    QuadTreeToRect(pixelData, {0, 0, size.x, size.y});
    MatchBoxesToRects();
}

// Ends because a single pixel is either empty or full, and a quadrant without area counts as
// empty. A region 5 wide splits into 2 and 3; one that is 1 wide splits into 0 and 1.
void QuadTreeChunkCollider::QuadTreeToRect(const std::vector<Column>& columns, const RectInt& region) {
    const int solid = CountSolidPixels(columns, region);
    if (solid == 0)
        return;
    if (solid == region.width * region.height) {
        rects.push_back({Vec2(region.x, region.y) / PPU, Vec2(region.Right(), region.Top()) / PPU});
        return;
    }

    // The odd column and row go to the right and upper quadrants.
    const auto [x, y, width, height] = region;
    const int left = width / 2;
    const int lower = height / 2;
    QuadTreeToRect(columns, {x, y, left, lower});
    QuadTreeToRect(columns, {x + left, y, width - left, lower});
    QuadTreeToRect(columns, {x, y + lower, left, height - lower});
    QuadTreeToRect(columns, {x + left, y + lower, width - left, height - lower});
}

void QuadTreeChunkCollider::MatchBoxesToRects() {
    std::vector<BoxCollider*> spare;
    // The node's live box colliders are all taken to belong to this class: one that matches no
    // rectangle is destroyed below.
    for (engine::Component* component : GetNode().Components())
        if (auto* box = dynamic_cast<BoxCollider*>(component); box && box->GetHandle().IsAlive())
            spare.push_back(box);

    for (const engine::Rect& rect : rects) {
        const auto kept = std::ranges::find_if(spare, [&](BoxCollider* box) { return Matches(*box, rect); });
        if (kept != spare.end())
            spare.erase(kept);
        else
            GetNode().Add<BoxCollider>(rect.Size(), engine::ColliderDef{}, rect.Center());
    }
    for (BoxCollider* box : spare)
        box->Destroy();
}

} // namespace Shardfall
