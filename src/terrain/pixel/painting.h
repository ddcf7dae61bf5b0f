#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "terrain/pixel/column.h"

// What is painted, where and how. Pixels count from the bottom left.
namespace Shardfall {

using engine::Color;
using engine::Vec2;
using engine::Vec2i;

struct RectInt {
    int Right() const { return x + width; }
    int Top() const { return y + height; }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

namespace RectExtensions {
/// `area` becomes the pixels that the two have in common.
bool Intersects(const RectInt& a, const RectInt& b, RectInt& area);
} // namespace RectExtensions

/// A paint stamp: one run for each of its columns, from left to right.
struct Shape {
    static Shape GenerateShapeCircle(int radius);
    static Shape GenerateShapeRect(int width, int height);
    /// A single column of the rows 0 to `length`.
    static Shape GenerateShapeRange(int length);

    int Width = 0;
    int Height = 0;
    std::vector<Range> Ranges;
};

/// What a stamp does to the picture, and what it does to the solid ground.
enum class PaintingMode { REPLACE_COLOR, ADD_COLOR, NONE };
enum class DestructionMode { NONE, DESTROY, BUILD };

struct PaintingParameters {
    Shardfall::Shape Shape;
    /// Of the stamp's lower left corner, in the layer's pixels.
    Vec2i Position{0, 0};
    engine::Color Color;
    Shardfall::PaintingMode PaintingMode = Shardfall::PaintingMode::REPLACE_COLOR;
    Shardfall::DestructionMode DestructionMode = Shardfall::DestructionMode::NONE;
};

} // namespace Shardfall
