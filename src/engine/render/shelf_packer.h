#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <vector>

namespace engine {

/// Finds room for boxes in a larger one, by putting those of similar height side by side.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2i area) : area(area) {}

    /// The box's top left corner, or nothing when there is no room.
    std::optional<Vec2i> Place(Vec2i size);

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth = 0;
    };

    Vec2i area;
    std::vector<Shelf> shelves;
};

} // namespace engine
