#pragma once

#include "terrain/pixel/texture_source.h"

namespace Shardfall {

/// Shows a picture through the opaque pixels of a shape. The picture starts at the origin of the node's
/// parent, so the masks of all chunks of a layer reveal one picture together.
class SpriteMask : public engine::Component {
public:
    explicit SpriteMask(std::shared_ptr<const engine::Texture> picture) : picture(std::move(picture)) {}

    /// From then on the renderer draws the masked picture in place of its texture.
    void TakeShapeOf(engine::TextureRenderer& renderer);
    void LateUpdate() override;

private:
    std::shared_ptr<const engine::Texture> picture;
    TexturePtr shape;
    TexturePtr masked;
    /// The state of the shape from which `masked` was made.
    std::shared_ptr<const engine::Bitmap> maskedWith;
    engine::Vec2i corner{0, 0};
};

} // namespace Shardfall
