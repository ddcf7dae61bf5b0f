/*
 * Draws a flat copy of each sprite below `roots` in one colour, finding the sprites anew at every
 * draw.
 */
#include "scenes/vehicles/silhouette_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/silhouette.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SilhouetteRenderer::Draw(engine::Painter& painter) const {
    if (color.a <= 0)
        return;
    // Takes out this node's own transform, so that each sprite's can be applied instead; the roots
    // need not be below this node.
    const engine::Transform worldToPixels = painter.GetTransform() * GetNode().LocalToWorld().Inverse();
    for (const Node* root : roots)
        for (const engine::SpriteRenderer* sprite : root->GetInChildren<engine::SpriteRenderer>()) {
            const Picture silhouette = engine::SilhouetteOf(sprite->picture);
            painter.SetTransform(worldToPixels * sprite->GetNode().LocalToWorld());
            painter.DrawPicture(silhouette, Rect::Around({0, 0}, silhouette.Size() / Picture::pixelsPerUnit),
                                color);
        }
}

} // namespace game
