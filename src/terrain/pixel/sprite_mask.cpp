/*
 * Multiplies the alpha of a shape into a copy of the picture's pixels, and does so again only once
 * the shape has been applied anew.
 */
#include "terrain/pixel/sprite_mask.h"

#include "engine/scene/node.h"

namespace Shardfall {

void SpriteMask::TakeShapeOf(engine::TextureRenderer& renderer) {
    shape = renderer.texture;
    masked = std::make_shared<engine::Texture>(*shape);
    renderer.texture = masked;
    // A local x of 2 at 16 pixels per unit starts this piece at picture column 32.
    const engine::Vec2 offset = GetNode().LocalPosition() * renderer.pixelsPerUnit;
    corner = {std::lround(offset.x), std::lround(offset.y)};
}

void SpriteMask::LateUpdate() {
    if (!shape || shape->Applied() == maskedWith)
        return;
    for (int y = 0; y < shape->Height(); ++y)
        for (int x = 0; x < shape->Width(); ++x) {
            const engine::Color color = picture->GetPixel(corner.x + x, corner.y + y);
            masked->SetPixel(x, y, color.WithAlpha(color.a * shape->GetPixel(x, y).a));
        }
    masked->Apply();
    maskedWith = shape->Applied();
}

} // namespace Shardfall
