/*
 * Turns an image's settings into geometry for the painter. `Draw` leaves out what would be
 * invisible, then takes one of three routes: a repeated picture, a nine-patch, or a plain box that
 * may be partly filled. Apart from a full box, which the painter draws directly, the shapes are
 * gathered in a `Triangles` that lives for one call.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Rect wholePicture{{0, 0}, {1, 1}};

struct Triangles {
    void AddQuad(const Rect& box, const Rect& uv, Color color) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            vertices.push_back({box.min + box.Size() * corner, uv.min + uv.Size() * corner, color});
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(first + corner);
    }

    /// The part of the box that a hand sweeps clockwise from the top.
    void AddSector(const Rect& box, float degrees, Color color) {
        const auto addPoint = [&](Vec2 uv) { vertices.push_back({box.min + box.Size() * uv, uv, color}); };
        // Dividing by the longer component pushes the point out to the edge of a square: at 45
        // degrees (0.71, 0.71) becomes (1, 1), the top right corner.
        const auto addRimPoint = [&](float turn) {
            const Vec2 direction = DirectionOf(90 - turn);
            addPoint(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        addPoint({0.5f, 0.5f});
        addRimPoint(0);
        // Corners that the hand has passed need their own points, or the rim would cut across
        // them. At 180 degrees those at 45 and 135 are added, making five points and three
        // triangles.
        for (float corner = 45; corner < degrees; corner += 90)
            addRimPoint(corner);
        addRimPoint(degrees);
        // The fan starts at index 0, so the buffers must be empty before the call.
        for (std::uint32_t i = 2; i < vertices.size(); ++i)
            indices.insert(indices.end(), {0, i - 1, i});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The smaller ratio wins: a 100 by 50 picture in a 200 by 200 box is scaled by 2, not 4, to 200 by
// 100.
Rect Fitted(Vec2 pictureSize, const Rect& box) {
    const Vec2 ratio = box.Size() / pictureSize;
    return Rect::Around(box.Center(), pictureSize * std::min(ratio.x, ratio.y));
}

} // namespace

void Image::Draw(Painter& painter) const {
    const Rect& area = GetRect().LocalRect();
    if (color.a <= 0 || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0)
        return;

    // `uvRect` goes before `slices`. An area 200 wide with a `uvRect` 4 wide gets repeats 50 wide.
    if (picture && uvRect) {
        Triangles quad;
        quad.AddQuad(area, *uvRect, color);
        painter.DrawRepeating(picture, area.Size() / uvRect->Size(), quad.vertices, quad.indices);
    } else if (picture && slices) {
        DrawSliced(painter);
    } else {
        DrawFilled(painter, picture && keepAspect ? Fitted(picture.Size(), area) : area);
    }
}

void Image::DrawSliced(Painter& painter) const {
    const Rect& box = GetRect().LocalRect();
    // A rim 40 wide in a box 20 wide is scaled by 0.5. The floor of 1 below avoids dividing by
    // zero where there is no rim.
    const Vec2 rim = slices->Total();
    // In a box too small for the whole rim, the rim shrinks evenly.
    const float scale =
        std::min({1.f, box.Size().x / std::max(rim.x, 1.f), box.Size().y / std::max(rim.y, 1.f)});
    const Rect rimOffsets = slices->Inside({});
    const Vec2 lines[] = {box.min, box.min + rimOffsets.min * scale, box.max + rimOffsets.max * scale,
                          box.max};
    const Vec2 uvs[] = {
        {0, 0}, rimOffsets.min / picture.Size(), 1.f + rimOffsets.max / picture.Size(), {1, 1}};

    Triangles patches;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            patches.AddQuad({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    painter.DrawTriangles(picture, picture.Size() * scale, patches.vertices, patches.indices);
}

void Image::DrawFilled(Painter& painter, const Rect& box) const {
    if (fillAmount >= 1) {
        painter.DrawPicture(picture, box, color);
        return;
    }
    Triangles part;
    if (fillMethod == FillMethod::Radial) {
        part.AddSector(box, fillAmount * 360, color);
    } else {
        Rect uv = wholePicture;
        // The same share cuts the box and the picture, so at 0.25 the picture's left quarter shows
        // unsqueezed.
        uv.max[fillMethod == FillMethod::Horizontal ? 0 : 1] = fillAmount;
        part.AddQuad({box.min, box.min + box.Size() * uv.max}, uv, color);
    }
    painter.DrawTriangles(picture, box.Size(), part.vertices, part.indices);
}

} // namespace engine
