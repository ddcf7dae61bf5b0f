#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>

namespace Shardfall {

using TexturePtr = std::shared_ptr<engine::Texture>;

/// Hands a chunk the texture that it shows and paints into.
class ITextureSource {
public:
    virtual ~ITextureSource() = default;
    virtual TexturePtr Texture() const = 0;
    virtual void SetTexture(const engine::Texture& value) = 0;
    /// Called once the chunk's renderer has the texture.
    virtual void SetUpToRenderer(engine::TextureRenderer&) {}

    /// Pixels to the world unit.
    int PPU = 1;
};

/// Keeps two copies of the texture that it is given: one to paint into, and one as it was.
class SingleTextureSource : public engine::Component, public ITextureSource {
public:
    TexturePtr Texture() const override { return texture; }
    void SetTexture(const engine::Texture& value) override;
    const engine::Texture* OriginalTexture() const { return originalTexture.get(); }

private:
    TexturePtr texture;
    TexturePtr originalTexture;
};

/// To a chunk it is a plain source. Its colour only fills the textures that it is asked for directly.
class BlankSingleTextureSource : public SingleTextureSource {
public:
    explicit BlankSingleTextureSource(engine::Color startingColor) : startingColor(startingColor) {}

    /// Of the chunk's size; only after `SetTexture`.
    engine::Texture BlankTexture() const { return engine::Texture(Texture()->Size(), startingColor); }

private:
    engine::Color startingColor;
};

/// Makes the chunk's texture the shape of the `SpriteMask` on the same node.
class MaskSingleTextureSource : public SingleTextureSource {
public:
    void SetUpToRenderer(engine::TextureRenderer& renderer) override;
};

class ITextureGenerator {
public:
    virtual ~ITextureGenerator() = default;
    virtual TexturePtr GenerateTexture() = 0;
};

/// Ignores the layer's picture, and has a texture made anew whenever it is asked for one.
class GeneratedTextureSource : public engine::Component, public ITextureSource {
public:
    explicit GeneratedTextureSource(ITextureGenerator& generator) : TextureGenerator(&generator) {}

    TexturePtr Texture() const override { return TextureGenerator->GenerateTexture(); }
    void SetTexture(const engine::Texture&) override {}

    ITextureGenerator* TextureGenerator;
};

} // namespace Shardfall
