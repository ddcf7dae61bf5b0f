#pragma once

#include "contracts/common.h"
#include "vehicles/player_info.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace game {

/// Paints a vehicle made of plain sprites, spins its wheels and points their dust.
class SkinContainer : public engine::Component {
public:
    struct Parts {
        std::vector<engine::SpriteRenderer*> firstColorSprite;
        std::vector<engine::SpriteRenderer*> secondSprite;
        std::vector<engine::SpriteRenderer*> wheelsRotators;
        engine::SpriteRenderer* gradient = nullptr;
        std::vector<engine::ParticleSystem*> wheelPs;
    };

    SkinContainer(Parts parts, const ColorSet& colorSet) : parts(std::move(parts)), colorSet(colorSet) {}

    /// In its own colours, leaving the gradient as it is.
    void SetColor() { Paint(colorSet); }
    /// Null changes nothing.
    void SetColor(const ColorSet* color);
    /// Once a frame, with the driving direction.
    void UpdateVisualMove(float dirDelta);

    /// Degrees a second.
    float rotateSpeed = 300;

private:
    void Paint(const ColorSet& colors);

    Parts parts;
    ColorSet colorSet;
};

} // namespace game
