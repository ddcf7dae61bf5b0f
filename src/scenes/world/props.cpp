/*
 * Turns the world's prop kinds into templates, each of which builds a decoration as a child node
 * carrying a sprite and a PropObject that is given that sprite.
 */
#include "scenes/world/props.h"

#include "contracts/layers.h"
#include "engine/render/sprite_renderer.h"

namespace game {

engine::SpriteRenderer& AddStandingSprite(Node& node, Picture picture) {
    auto& sprite = node.Add<engine::SpriteRenderer>(picture, engine::Sorting{sorting::props});
    // Puts the middle of the picture's bottom edge on the node, so that leaning and scaling the
    // node leave the foot in place.
    sprite.pivot = {0.5f, 0};
    return sprite;
}

std::vector<PropTemplate> PropTemplates(const World& world) {
    std::vector<PropTemplate> templates;
    for (const PropKind& kind : world.props) {
        // Holds its own copy of the picture, because the template outlives this loop and may
        // outlive the world.
        const auto build = [picture = kind.picture](Node& parent,
                                                    const PropObject::Settings& settings) -> PropObject& {
            Node& node = parent.AddChild("prop");
            return node.Add<PropObject>(AddStandingSprite(node, picture), settings);
        };
        // Tilt becomes a range and sink a fixed depth: a tilt of 10 and a sink of 0.3 give angles
        // from -10 to 10 and offsets of exactly -0.3.
        templates.push_back({.settings = {.minScale = kind.minScale,
                                          .maxScale = kind.maxScale,
                                          .minAngle = -kind.tilt,
                                          .maxAngle = kind.tilt,
                                          .minOffset = -kind.sink,
                                          .maxOffset = -kind.sink,
                                          .normalLimiter = kind.normalLimiter},
                             .build = build});
    }
    return templates;
}

} // namespace game
