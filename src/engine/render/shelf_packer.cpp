#include "engine/render/shelf_packer.h"

namespace engine {
namespace {

constexpr int heightStep = 8;
/// A shelf that is higher than this many times a box is used for it only when no new one can be opened.
constexpr float snugFit = 1.3f;

} // namespace

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
        if (shelf.height >= size.y && shelf.usedWidth + size.x <= area.x &&
            (!best || shelf.height < best->height))
            best = &shelf;

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int height = (size.y + heightStep - 1) / heightStep * heightStep;
    const bool canOpenShelf = top + height <= area.y && size.x <= area.x;
    if (canOpenShelf && (!best || best->height > height * snugFit))
        best = &shelves.emplace_back(Shelf{top, height});
    if (!best)
        return std::nullopt;

    best->usedWidth += size.x;
    return Vec2i{best->usedWidth - size.x, best->top};
}

} // namespace engine
