#pragma once

#include "contracts/common.h"

#include <unordered_map>

namespace game {

/// Marks the objects that `TestMAin` looks up.
class ObjCube : public engine::Component {};

/// Compares two ways from a node to its component, a map and the node itself, when space is pressed.
class TestMAin : public engine::Component {
public:
    /// Nanoseconds for one lookup.
    struct Timings {
        double inMap;
        double onNode;
    };

    /// Makes its 10000 objects at once.
    explicit TestMAin(const std::function<ObjCube&(Node& parent)>& objCube);

    void Update() override;

    Event<const Timings&> onMeasured;

private:
    std::vector<const Node*> obj;
    std::unordered_map<const Node*, ObjCube*> col;
};

} // namespace game
