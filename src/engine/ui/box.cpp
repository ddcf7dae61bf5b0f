/*
 * Paints rounded boxes and gauges as layers from back to front: shadow, lip, fill, relief, gloss
 * and border. Each layer is a shape derived from the one outside it by insets, which also shrink
 * its corner radius. Flat layers go to the painter as rounded boxes, while gradients become a fan
 * of triangles. The y axis points up, so a layer is lowered by subtracting from y.
 */
#include "engine/ui/box.h"

#include "engine/render/painter.h"
#include "engine/ui/theme.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color shadowColor = Color::Hex(0x0b0f26, 0.32f);
constexpr float rimWidth = 3;
constexpr float maxGlossHeight = 56;

/// A box with round corners.
struct Shape {
    // The radius is held between 0 and half the shorter side: `infinity` on a box of 200 by 60
    // gives 30. The lower bound matters for insets, which may take more than the radius has.
    Shape(const Rect& box, float wantedRadius)
        : box(box), radius(std::max(std::min({wantedRadius, box.Size().x / 2, box.Size().y / 2}), 0.f)) {}

    // Taking the inset off the radius keeps the corners concentric with the outer ones. Only the
    // left inset counts, so an inset at the bottom alone leaves the radius as it is.
    Shape Inset(const Insets& insets) const { return {insets.Inside(box), radius - insets.left}; }
    bool IsEmpty() const { return box.Size().x <= 0 || box.Size().y <= 0; }

    /// Its lowest part, for a layer that is hidden but for `showing` units: large panels are costly to fill.
    Shape Foot(float showing) const {
        // With radius 20 and 10 units showing, 60 units are filled however tall the box is. The
        // foot's own upper corners begin 40 units up, hidden behind the layer above, whose sides
        // are straight from 30 units on.
        return {{box.min, {box.max.x, std::min(box.min.y + 2 * (radius + showing), box.max.y)}}, radius};
    }

    void Draw(Painter& painter, Color color, float borderWidth = 0) const {
        if (color.a > 0 && !IsEmpty())
            painter.DrawRoundedBox(box, radius, color, borderWidth);
    }

    void DrawGradient(Painter& painter, Color bottom, Color top) const {
        // Enough to keep each chord within a third of a pixel of its arc.
        const float radiusInPixels = radius * Length(painter.GetTransform().xAxis);
        // A radius of 16 pixels gives 5 steps of 18 degrees for each corner.
        const int stepsPerCorner = 1 + static_cast<int>(std::sqrt(radiusInPixels));
        const Rect core = box.Grown(-radius);
        // Anticlockwise from the upper right, to match arcs that begin at 90 degrees times
        // `corner`. Another order would make the outline cross itself.
        const Vec2 centres[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
        std::vector<Vec2> outline;
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= stepsPerCorner; ++step)
                outline.push_back(centres[corner] +
                                  radius * DirectionOf(90.f * corner + 90.f * step / stepsPerCorner));
        if (!IsEmpty())
            DrawConvex(painter, outline, bottom, top);
    }

    Rect box;
    float radius;
};

// A raised face gets a lighter tone that grows towards the top, and a rim; a sunken one gets only
// a darker tone at the top. The strengths are multiplied by the colour's alpha, so that the
// shading fades with the box.
void DrawRelief(Painter& painter, const Shape& face, Color color, float relief) {
    const Color tone = relief > 0 ? theme::Lighter(color, 1) : theme::Darker(color, 1);
    face.Inset(1).DrawGradient(painter, tone.WithAlpha(0), tone.WithAlpha(std::abs(relief) * color.a));
    if (relief > 0)
        face.Draw(painter, tone.WithAlpha(Clamp01(0.14f + relief) * color.a), rimWidth);
}

void DrawGloss(Painter& painter, const Shape& face, float gloss) {
    const Vec2 size = face.box.Size();
    const float margin = std::clamp(size.y * 0.07f, 2.f, 8.f);
    const float height = std::min(size.y * 0.42f, maxGlossHeight);
    // Narrows the band where the face's corners are rounder than the band's ends. A pill 100 high
    // has radius 50, margin 7 and band height 42, so the side is 7 + (50 - 21) * 0.8 = 30.2.
    const float side = margin + std::max(face.radius - height / 2, 0.f) * 0.8f;
    const Shape band(Insets(side, margin, side, size.y - margin - height).Inside(face.box),
                     face.radius - margin);
    band.Draw(painter, colors::white.WithAlpha(gloss * 0.45f));
    band.Inset(1).DrawGradient(painter, colors::white.WithAlpha(0), colors::white.WithAlpha(gloss * 0.6f));

    // A glint in the corner of the band, where there is room for one.
    constexpr Vec2 glintSize{22, 9};
    if (height > 3 * glintSize.y && band.box.Size().x > 3 * glintSize.x) {
        const Vec2 centre{band.box.min.x + 0.8f * glintSize.x, band.box.max.y - 1.1f * glintSize.y};
        Shape(Rect::Around(centre, glintSize), infinity)
            .Draw(painter, colors::white.WithAlpha(Clamp01(gloss * 2.6f)));
    }
}

} // namespace

// Colours each point by its height and fans the triangles out from the first point, which covers
// the shape correctly only if it is convex. The outline must not be empty.
void DrawConvex(Painter& painter, const std::vector<Vec2>& outline, Color bottom, Color top) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    // A flat outline has no area, and its height would be a divisor of zero below.
    if (highest.y <= lowest.y)
        return;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2& point : outline)
        vertices.push_back({point, {}, Lerp(bottom, top, (point.y - lowest.y) / (highest.y - lowest.y))});
    for (std::uint32_t i = 2; i < vertices.size(); ++i)
        indices.insert(indices.end(), {0, i - 1, i});
    painter.DrawTriangles({}, {1, 1}, vertices, indices);
}

void DrawBox(Painter& painter, const Rect& box, Color color, const BoxStyle& style) {
    const Shape whole(box, style.radius);
    if (style.shadow > 0) {
        const Vec2 drop{0, style.shadow};
        Shape({box.min - drop, box.max - drop}, whole.radius).Foot(style.shadow).Draw(painter, shadowColor);
    }

    // The fill reaches under the border, so that no seam shows between them.
    const float seam = std::min(style.border / 2, 1.5f);
    // A border of 4 has a seam of 1.5, so the body is inset by 2.5 and reaches 1.5 units under the
    // border. The border must therefore be drawn last, to cover that overlap.
    const Shape body = whole.Inset(style.border - seam);
    if (style.lip > 0)
        body.Foot(style.lip).Draw(painter, theme::Darker(color, 0.72f));
    // Raised by the lip, so that the darker foot drawn before stays visible below it.
    body.Inset({0, 0, 0, style.lip}).Draw(painter, color);

    // Insetting by the seam again brings the face to the border's inner edge. With a lip, its
    // lower edge is that of the fill instead.
    const Shape face = body.Inset({seam, seam, seam, style.lip > 0 ? style.lip : seam});
    if (style.relief != 0)
        DrawRelief(painter, face, color, style.relief);
    if (style.gloss > 0)
        DrawGloss(painter, face, style.gloss * color.a);
    if (style.border > 0)
        whole.Draw(painter, style.borderColor, style.border);
}

void Box::Draw(Painter& painter) const {
    DrawBox(painter, GetRect().LocalRect(), color, style);
}

void Bar::Draw(Painter& painter) const {
    const Rect& box = GetRect().LocalRect();
    const float border = std::clamp(box.Size().y * 0.16f, 2.f, 5.f);
    DrawBox(painter, box, trackColor, {.radius = infinity, .border = border, .relief = -0.6f});
    // Written as a negation so that NaN draws no fill either.
    if (!(fillAmount > 0))
        return;

    // A fill shorter than it is high becomes a smaller dot, to stay within the track's round end.
    const Rect inside = box.Grown(-border);
    // Inside a track 30 units high, a length of 12 gives a dot of 12 by 12, and from a length of
    // 30 on the fill keeps its full height.
    const float length = inside.Size().x * Clamp01(fillAmount);
    const float height = std::min(inside.Size().y, length);
    DrawBox(painter, Rect::Around({inside.min.x + length / 2, inside.Center().y}, {length, height}), color,
            {.radius = infinity, .lip = height * 0.18f, .gloss = 0.55f});
}

} // namespace engine
