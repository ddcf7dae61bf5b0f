#pragma once

#include "engine/scene/component.h"
#include "terrain/polygon/polygons.h"

namespace Mirthwell::Dll::Trov {

/// Digs a regular polygon out of the terrain, at its node.
class Shovel : public engine::Component {
public:
    explicit Shovel(int segments = 4, float radius = 1);

    void Update() override;

    /// All three tell whether any ground was removed.
    bool Dig();
    bool Dig(float& diggedArea);
    bool DigAtPosition(Vec2 position);
    /// Digs only the piece on that node; needs a `Core` that uses its collection.
    void DigTarget(const engine::Node& groundObject);

    int SegmentCount() const { return static_cast<int>(localPositions.size()); }
    /// Rounds down to an even number of at least 4.
    void SetSegmentCount(int segments);

    float radius;
    /// Follows the mouse, and digs on a left click or while the right button is held.
    bool useMouse = false;

private:
    Polygon WorldPolygon() const;

    Polygon localPositions;
    Vec2 prevTransformPosition{0, 0};
};

} // namespace Mirthwell::Dll::Trov

namespace Mirthwell::Gorsefield {
using Dll::Trov::Shovel;
}
