/*
 * Turns the painter's calls into triangles in one Batch. A draw call skips what cannot be seen,
 * asks the texture cache for a region, sets the batch's state and then adds vertices, which are
 * already transformed to pixels and faded here, so a new transform or opacity needs no new state.
 * Boxes and lines are built from a corner tile or from rings of vertices with a transparent
 * fringe. BeginFrame must come first, as the visibility test reads the clip stack that it fills.
 */
#include "engine/render/gl_painter.h"

#include "engine/render/bounds.h"
#include "engine/render/corner_tile.h"
#include "engine/render/texture.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

/// From this share of the screen on, doing without blending or a texture saves more than a draw call costs.
constexpr float largeShare = 0.06f;
/// Bands across the screen count as large however thin, as they come in stacks that share one draw call.
constexpr float bandShareOfWidth = 0.99f;
// Reached at a radius of about 744 pixels.
constexpr int mostCornerPoints = 32;
/// A corner tile has an even edge only where both axes are stretched about alike.
constexpr float mostTileDistortion = 1.25f;

Vec2 PointIn(const Rect& box, Vec2 share) {
    return box.min + box.Size() * share;
}

float AreaOf(const Rect& box) {
    return box.Size().x * box.Size().y;
}

bool IsUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Enough to keep each chord within a quarter of a pixel of its arc.
int CornerPointsFor(float radiusInPixels) {
    // A radius of 0 gives one point, and 16 pixels give 1 + ceil(4.4) = 6.
    return std::min(1 + static_cast<int>(std::ceil(1.1f * std::sqrt(radiusInPixels))), mostCornerPoints);
}

/// What the vertices of one draw have in common.
struct MeshSummary {
    Rect positions = emptyBounds;
    Rect uvs = emptyBounds;
    bool isOpaque = true;
};

MeshSummary Summarise(std::span<const Vertex> vertices) {
    MeshSummary summary;
    for (const Vertex& vertex : vertices) {
        summary.positions = summary.positions.Including(vertex.position);
        summary.uvs = summary.uvs.Including(vertex.uv);
        summary.isOpaque &= vertex.color.a >= 1;
    }
    return summary;
}

} // namespace

void GlPainter::BeginFrame(Vec2i screenSize, Color background) {
    batch.BeginFrame(screenSize, background);
    textures.BeginFrame(screenSize);
    transform = {};
    opacity = 1;
    // Clips left over from the last frame are dropped too.
    clips.assign(1, {{0, 0}, screenSize});
}

void GlPainter::PushClip(const Rect& pixels) {
    const Rect outer = clips.back();
    // Clamping both corners to the outer clip means that a nested clip can only shrink. One that
    // lies wholly outside collapses to an empty box on the outer clip's edge.
    clips.push_back(
        {glm::clamp(pixels.min, outer.min, outer.max), glm::clamp(pixels.max, outer.min, outer.max)});
    batch.SetScissor(clips.back());
}

void GlPainter::PopClip() {
    // Must match an earlier PushClip: without the screen's own entry at the bottom, back() would
    // have nothing to return.
    clips.pop_back();
    batch.SetScissor(clips.back());
}

bool GlPainter::IsVisible(const Rect& box) const {
    // The test uses the upright box round the transformed one, so a turned shape may pass although
    // it just misses the clip.
    const Rect pixels = BoundsOf(box, transform);
    return opacity > 0 && AreaOf(pixels) > 0 && pixels.Overlaps(clips.back());
}

void GlPainter::DrawPicture(Picture picture, const Rect& box, Color tint) {
    const Pixel color = Faded(tint);
    // Tested after rounding to a byte, so an alpha of 0.001 already counts as nothing.
    if (color.a == 0 || !IsVisible(box))
        return;
    // A plain quad has no fringe, so its edges would look jagged once turned.
    if (!picture && !IsUpright(transform))
        return DrawRoundedBox(box, 0, tint);

    const Region& region =
        picture ? textures.OfPicture(picture, SizeOnScreen(box.Size()), PictureUse::Whole) : textures.White();
    batch.SetState(StateFor(region, box, color.IsOpaque()));
    // The region may hold just a part of the picture, given in shares of its box. A part from 0.25
    // to 0.75 fills the middle half of the box.
    AddQuad(region, {PointIn(box, region.part.min), PointIn(box, region.part.max)}, color);
}

void GlPainter::DrawTriangles(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                              std::span<const std::uint32_t> indices) {
    AddMesh(picture, fullSize, PictureUse::Parts, vertices, indices);
}

void GlPainter::DrawRepeating(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                              std::span<const std::uint32_t> indices) {
    // Without a picture there is nothing to repeat, and as Parts a large mesh can do without the
    // white texture.
    AddMesh(picture, fullSize, picture ? PictureUse::Repeating : PictureUse::Parts, vertices, indices);
}

void GlPainter::DrawTexture(const Texture& texture, const Rect& box, Color tint) {
    if (!IsVisible(box))
        return;
    const Region region = textures.OfTexture(texture);
    batch.SetState({.texture = region.texture, .filters = texture.filterMode == FilterMode::Bilinear});
    AddQuad(region, box, Faded(tint));
}

void GlPainter::DrawRoundedBox(const Rect& box, float radius, Color color, float borderWidth) {
    const Vec2 size = box.Size();
    if (Faded(color).a == 0 || size.x <= 0 || size.y <= 0 || !IsVisible(box))
        return;

    const float halfSide = std::min(size.x, size.y) / 2;
    // A border of half the shorter side or more leaves no hole, so the box is filled.
    const bool isHollow = borderWidth > 0 && borderWidth < halfSide;
    const Vec2 stretch = StretchOf(transform);
    // Half a screen pixel in the box's own units, for each axis: a stretch of 2 gives 0.25.
    const Vec2 halfPixel = 0.5f / stretch;
    radius = std::clamp(radius, 0.f, halfSide);
    // minmax returns references to its arguments, which is fine here because `stretch` is a named
    // variable that outlives them.
    const auto [leastStretch, mostStretch] = std::minmax(stretch.x, stretch.y);
    // The colour is passed as not opaque because the fringe needs blending even when the box
    // itself does not. The texture is null for a large box, which then skips the tile, since a
    // tile cannot be drawn without one.
    const BatchState outlineState = StateFor(textures.White(), box, false);
    if (outlineState.texture && mostStretch < leastStretch * mostTileDistortion)
        if (const auto tile = CornerTile::For(radius * mostStretch, isHollow ? borderWidth * mostStretch : 0))
            return AddTiledBox(*tile, box, radius, isHollow, Faded(color));

    const int points = CornerPointsFor(radius * mostStretch);

    // What is thinner than a pixel is drawn a pixel wide, and fainter.
    const Vec2 thickness = (isHollow ? Vec2(borderWidth) : size) * stretch;
    // A line a quarter of a pixel thick gets a quarter of its alpha.
    const Pixel solid = Faded(color.WithAlpha(color.a * Clamp01(std::min(thickness.x, thickness.y))));

    batch.SetState(outlineState);
    // A negative inset moves the fringe half a pixel outward. From there to the edge, half a pixel
    // inside, the colour rises from transparent to solid.
    const std::uint32_t fringe = AddRing(box, radius, -halfPixel, points, {});
    const std::uint32_t edge = AddRing(box, radius, halfPixel, points, solid);
    JoinRings(fringe, edge, points);
    if (!isHollow)
        return FillRing(edge, points);

    // Keeps the inner edge from crossing the outer one. At a stretch of 1 a border of 0.5 would
    // give an inset of 0, outside the edge at 0.5, so 0.5 is used and the fade ends at 1.
    const Vec2 innerInset = glm::max(borderWidth - halfPixel, halfPixel);
    const std::uint32_t innerEdge = AddRing(box, radius, innerInset, points, solid);
    JoinRings(edge, innerEdge, points);
    JoinRings(innerEdge, AddRing(box, radius, borderWidth + halfPixel, points, {}), points);
}

void GlPainter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Transform outer = transform;
    const float radius = width / 2;
    // Moves the origin to the line's start and turns the x axis along it. A line of length 10 and
    // width 2 is then a box from -1, -1 to 11, 1, whose radius of 1 makes round ends.
    transform = outer * Transform::Of(from, AngleOf(to - from));
    DrawRoundedBox({{-radius, -radius}, {Distance(from, to) + radius, radius}}, radius, color);
    transform = outer;
}

void GlPainter::DrawCoverage(std::uint64_t key, const std::function<CoverageBitmap()>& rasterise,
                             const Rect& box, Color color) {
    if (!IsVisible(box))
        return;
    const Region& region = textures.OfCoverage(key, rasterise);
    // Blending stays on by default, which partly covered pixels need.
    batch.SetState({region.texture});
    AddQuad(region, box, Faded(color));
}

Vec2 GlPainter::SizeOnScreen(Vec2 size) const {
    // Mirrored boxes have negative sizes, hence the absolute value.
    return glm::abs(size) * StretchOf(transform);
}

BatchState GlPainter::StateFor(const Region& region, const Rect& box, bool colorIsOpaque) const {
    const Rect pixels = BoundsOf(box, transform);
    const Rect& screen = clips.front();
    // Small boxes keep their texture and blending, so that neighbours share a draw call. On a
    // screen of 1000 by 1000 a box of 200 by 200 covers 4% and stays small, while 300 by 300
    // covers 9% and is large.
    if (AreaOf(pixels) < AreaOf(screen) * largeShare && pixels.Size().x < screen.Size().x * bandShareOfWidth)
        return {region.texture};
    // The white region is recognised by its address, so callers must pass the cache's own object
    // and not a copy.
    return {.texture = &region == &textures.White() ? nullptr : region.texture,
            .blends = !(region.isOpaque && colorIsOpaque)};
}

void GlPainter::AddQuad(const Region& region, const Rect& box, Pixel color) {
    const std::uint32_t first = batch.NextIndex();
    // The same shares pick the point in the box and in the region, so the box's min gets the
    // region's uv.min.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        batch.Add({transform.Apply(PointIn(box, corner)), PointIn(region.uv, corner), color});
    batch.AddQuad(first, first + 1, first + 2, first + 3);
}

void GlPainter::AddMesh(Picture picture, Vec2 fullSize, PictureUse use, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> indices) {
    // An empty range has no least or greatest index to read below.
    if (indices.empty())
        return;
    // Sub-meshes share one list of vertices, of which each uses a stretch.
    const auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
    vertices = vertices.subspan(*lowest, *highest - *lowest + 1);
    const MeshSummary mesh = Summarise(vertices);
    if (!IsVisible(mesh.positions))
        return;

    const Region& region =
        picture ? textures.OfPicture(picture, SizeOnScreen(fullSize), use) : textures.White();
    // Opacity fades all vertices, so opaque vertex colours alone are not enough.
    const bool colorIsOpaque = mesh.isOpaque && opacity >= 1;
    // A repeating mesh keeps its texture however large it is, so it does not go through StateFor.
    if (use == PictureUse::Repeating)
        // A strip that repeats only along its length must not have its bottom edge filtered into its top.
        batch.SetState({.texture = region.texture,
                        .blends = !(region.isOpaque && colorIsOpaque),
                        .repeatsX = true,
                        .repeatsY = mesh.uvs.min.y < 0 || mesh.uvs.max.y > 1});
    else
        batch.SetState(StateFor(region, mesh.positions, colorIsOpaque));

    const std::uint32_t first = batch.NextIndex();
    // Without a picture all vertices take one point of the white region, whatever their own uv
    // says.
    for (const Vertex& vertex : vertices)
        batch.Add({transform.Apply(vertex.position), PointIn(region.uv, picture ? vertex.uv : Vec2{0, 0}),
                   Faded(vertex.color)});
    // Indices count from the start of the shared list, but the batch got just the stretch from
    // `lowest`. With indices from 10 to 14, index 12 becomes first + 2.
    for (const std::uint32_t index : indices)
        batch.AddIndex(first + index - *lowest);
}

void GlPainter::AddTiledBox(const CornerTile& tile, const Rect& box, float radius, bool isHollow,
                            Pixel color) {
    const Region& region = textures.OfCoverage(tile.Key(), [&tile] { return tile.Rasterise(); });
    batch.SetState({region.texture});

    // A grid of four by four points, from the tile's last texel to its first, and back.
    constexpr int side = 4;
    // The corners of the core are the centres of the four rounded corners.
    const Rect core = box.Grown(-radius);
    // The tile reaches past the rim to hold its fade. With 40 texels to the radius, Reach is 41 /
    // 40, so a radius of 20 extends to 20.5.
    const Rect rim = core.Grown(radius * tile.Reach());
    // Half a texel inward is a texel's centre, where filtering takes nothing from beyond the
    // region.
    const Vec2 firstTexel = PointIn(region.uv, Vec2(0.5f / tile.Side()));
    const Vec2 lastTexel = PointIn(region.uv, Vec2(1 - 0.5f / tile.Side()));
    const Vec2 stops[side] = {rim.min, core.min, core.max, rim.max};
    // Both inner stops share the first texel, so the tile is mirrored on either side of the core
    // and constant across it.
    const Vec2 uvs[side] = {lastTexel, firstTexel, firstTexel, lastTexel};

    const std::uint32_t first = batch.NextIndex();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            batch.Add({transform.Apply({stops[x].x, stops[y].y}), {uvs[x].x, uvs[y].y}, color});
    for (int y = 0; y + 1 < side; ++y)
        for (int x = 0; x + 1 < side; ++x) {
            const bool isHole = isHollow && x == 1 && y == 1;
            const std::uint32_t corner = first + y * side + x;
            // When the radius is half a side, the core has no width or height there, and its empty
            // cells are left out.
            if (!isHole && stops[x].x < stops[x + 1].x && stops[y].y < stops[y + 1].y)
                batch.AddQuad(corner, corner + 1, corner + side + 1, corner + side);
        }
}

std::uint32_t GlPainter::AddRing(const Rect& box, float radius, Vec2 inset, int cornerPoints, Pixel color) {
    const Vec2 halfSize = glm::max(box.Size() / 2.f - inset, 0.f);
    // A box with sharp corners keeps them at any inset; otherwise the outward fringe, whose inset
    // is negative, would become rounded.
    const Vec2 radii = radius > 0 ? glm::clamp(radius - inset, Vec2{0, 0}, halfSize) : Vec2{0, 0};
    // The rotation from one point to the next, 18 degrees for 6 points. The maximum avoids a
    // division by zero when a corner has a single point.
    const Vec2 turn = DirectionOf(90.f / std::max(cornerPoints - 1, 1));
    const Vec2 uv = textures.White().uv.Center();

    // Counter-clockwise from the top, so that points i and n - 1 - i mirror each other.
    const std::uint32_t first = batch.NextIndex();
    for (const Vec2& corner : {Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec2 center = box.Center() + corner * (halfSize - radii);
        // The direction in which the corner's arc begins: the top left corner -1, 1 gives 0, 1,
        // straight up, and a quarter turn later the arc ends pointing left.
        Vec2 direction = Vec2{corner.x + corner.y, corner.y - corner.x} / 2.f;
        for (int point = 0; point < cornerPoints; ++point) {
            batch.Add({transform.Apply(center + direction * radii), uv, color});
            // Turns the direction by one step without calling sine and cosine for each point.
            direction = {direction.x * turn.x - direction.y * turn.y,
                         direction.x * turn.y + direction.y * turn.x};
        }
    }
    return first;
}

void GlPainter::JoinRings(std::uint32_t outer, std::uint32_t inner, int cornerPoints) {
    const int count = 4 * cornerPoints;
    // Begins with the pair of the last point and the first, which closes the loop. Both rings must
    // have the same number of points.
    for (int point = 0, previous = count - 1; point < count; previous = point++)
        batch.AddQuad(outer + previous, outer + point, inner + point, inner + previous);
}

void GlPainter::FillRing(std::uint32_t ring, int cornerPoints) {
    const std::uint32_t last = ring + 4 * cornerPoints - 1;
    // Cuts the shape into level strips between mirrored points. One point per corner gives the
    // single quad 0, 1, 2, 3, and 6 per corner give 11 strips.
    for (int point = 0; point < 2 * cornerPoints - 1; ++point)
        batch.AddQuad(ring + point, ring + point + 1, last - point - 1, last - point);
}

} // namespace engine
