/*
 * Places a prop on a sample of an outline, and tints it if its settings ask for that.
 */
#include "terrain/islands/prop_object.h"

#include "engine/render/sprite_renderer.h"

namespace game {

void PropObject::SetColor(Color color) {
    if (settings.needColor)
        sprite.color = color;
}

void PropObject::Generate(const PointInfo& sample) {
    Node& node = GetNode();
    node.SetPosition(sample.point + sample.normal * Random().Float(settings.minOffset, settings.maxOffset));
    node.SetLocalScale(Random().Float(settings.minScale, settings.maxScale));
    // Measured from straight up, so a normal of {0, 1} leaves only the random lean.
    node.SetRotation(engine::SignedAngle({0, 1}, sample.normal) +
                     Random().Float(settings.minAngle, settings.maxAngle));
}

} // namespace game
