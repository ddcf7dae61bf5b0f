#pragma once

#include "terrain/islands/point_info.h"

#include <functional>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A decoration that stands on an island's outline, such as a tree or a rock.
class PropObject : public engine::Component {
public:
    struct Settings {
        /// Whether it takes the level's ground colour.
        bool needColor = false;
        float minScale = 1, maxScale = 1;
        /// Its lean away from the outline's normal.
        float minAngle = 0, maxAngle = 0;
        /// Its distance from the outline; below 0 it sinks in.
        float minOffset = 0, maxOffset = 0;
        /// The least upward part of a normal on which it can stand.
        float normalLimiter = 0;

        bool CanGenerate(const PointInfo& sample) const { return sample.normal.y >= normalLimiter; }
    };

    PropObject(engine::SpriteRenderer& sprite, const Settings& settings)
        : sprite(sprite), settings(settings) {}

    void SetColor(Color color);
    /// Stands on the sample, with a random offset, size and lean.
    void Generate(const PointInfo& sample);

private:
    engine::SpriteRenderer& sprite;
    Settings settings;
};

/// A kind of prop: where it may stand, and how one with these settings is built.
struct PropTemplate {
    PropObject::Settings settings;
    std::function<PropObject&(Node& parent, const PropObject::Settings& settings)> build;
};

} // namespace game
