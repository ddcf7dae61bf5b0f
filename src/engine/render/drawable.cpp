/*
 * Sets the painter's transform to take the node's local points straight to pixels, then draws.
 */
#include "engine/render/drawable.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

void Drawable::DrawPass(Painter& painter, const Transform& worldToPixels, int) const {
    painter.SetTransform(worldToPixels * GetNode().LocalToWorld());
    Draw(painter);
}

} // namespace engine
