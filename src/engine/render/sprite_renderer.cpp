/*
 * Spans the picture around the local origin by its pivot: (0.5, 0) on 2 by 4 units runs from (-1,
 * 0) to (1, 4).
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!picture)
        return;
    const Vec2 size = picture.Size() / Picture::pixelsPerUnit;
    painter.DrawPicture(picture, {-pivot * size, (1.f - pivot) * size}, color);
}

} // namespace engine
