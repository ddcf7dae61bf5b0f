/*
 * Builds vehicle parts from templates, paints the body, and animates the wheels from the driving
 * direction and their own `Speed` stat.
 */
#include "vehicles/parts/car_part.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "vehicles/parts/reload_time.h"

namespace game {

CarPart& CarPartTemplate::Instantiate(Node& parent) const {
    CarPart& part = build(parent);
    // The cast narrows the assignment to the shared values, so whatever `build` put there is
    // replaced and the rest of the part is kept.
    static_cast<CarPartValues&>(part) = *this;
    return part;
}

Body::Body(Sprites firstColorSprite, Sprites secondSprite, std::vector<Node*> wheelHolders)
    : wheelHolders(std::move(wheelHolders)), firstColorSprite(std::move(firstColorSprite)),
      secondSprite(std::move(secondSprite)) {}

void Body::SetColor(const ColorSet& colorSet) {
    for (engine::SpriteRenderer* sprite : firstColorSprite)
        sprite->color = colorSet.mainColor;
    for (engine::SpriteRenderer* sprite : secondSprite)
        sprite->color = colorSet.extraColor;
}

void Body::CalculateFromReloadSpeed() {
    // The default 3 s gives 0.33, and 6 s gives 0.165.
    stats[StatType::ReloadSpeed] = ReloadSpeedOf(reloadTime);
}

void Wheel::UpdateVisualMove(float direction, bool isOnGround) {
    // Without a `Speed` stat the wheel does not spin, but its dust still works.
    if (const auto speed = stats.find(StatType::Speed); speed != stats.end()) {
        const float turn = Time::Delta() * -direction * rotateSpeed * speed->second;
        // Kept within -180 to 180, so the angle does not grow as the wheel spins: 170 + 20 becomes
        // -170.
        rotator.SetLocalRotation(std::remainder(rotator.LocalRotation() + turn, 360.f));
    }

    if (!isOnGround || direction == 0) {
        wheelPs.Stop();
        return;
    }
    // Mirrored, the dust flies the other way.
    Node& dust = wheelPs.GetNode();
    const float size = dust.LocalScale().y;
    dust.SetLocalScale({std::copysign(size, direction), size});
    // Called each frame, so an effect that is already running is left alone.
    if (!wheelPs.IsPlaying())
        wheelPs.Play();
}

} // namespace game
