/*
 * Stores separate copies of an incoming texture, and lets a masked source pass its renderer on to
 * the mask.
 */
#include "terrain/pixel/texture_source.h"

#include "engine/scene/node.h"
#include "terrain/pixel/sprite_mask.h"

#include <stdexcept>

namespace Shardfall {

void SingleTextureSource::SetTexture(const engine::Texture& value) {
    originalTexture = std::make_shared<engine::Texture>(value);
    texture = std::make_shared<engine::Texture>(value);
}

void MaskSingleTextureSource::SetUpToRenderer(engine::TextureRenderer& renderer) {
    // Looked up on each call, so the node needs its mask before this runs.
    SpriteMask* mask = GetNode().Get<SpriteMask>();
    if (!mask)
        throw std::logic_error("a mask texture source needs a SpriteMask on its node");
    mask->TakeShapeOf(renderer);
}

} // namespace Shardfall
