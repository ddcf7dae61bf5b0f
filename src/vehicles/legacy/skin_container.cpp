/*
 * Colours the sprites of a vehicle by group, and each frame turns its wheels and mirrors their
 * dust from one signed driving direction.
 */
#include "vehicles/legacy/skin_container.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SkinContainer::SetColor(const ColorSet* color) {
    Log::Info("{}", color == nullptr);
    if (!color)
        return;
    Paint(*color);
    if (parts.gradient)
        parts.gradient->color = color->gradientColor;
}

void SkinContainer::Paint(const ColorSet& colors) {
    for (engine::SpriteRenderer* sprite : parts.firstColorSprite)
        sprite->color = colors.mainColor;
    for (engine::SpriteRenderer* sprite : parts.secondSprite)
        sprite->color = colors.extraColor;
}

void SkinContainer::UpdateVisualMove(float dirDelta) {
    for (engine::SpriteRenderer* wheel : parts.wheelsRotators) {
        Node& node = wheel->GetNode();
        // Forward is clockwise, hence the minus: direction 1 at 300 degrees a second over 0.02 s
        // turns the wheel by -6 degrees.
        node.SetLocalRotation(node.LocalRotation() - dirDelta * rotateSpeed * Time::Delta());
    }

    const float side = dirDelta > 0 ? 1 : dirDelta < 0 ? -1 : 0;
    for (engine::ParticleSystem* dust : parts.wheelPs) {
        Node& node = dust->GetNode();
        // The size comes from y, which stays as it was; x may be 0 or negative from the frame
        // before. Standing still gives x = 0, which flattens the dust.
        node.SetLocalScale(Vec2{side, 1} * node.LocalScale().y);
    }
}

} // namespace game
