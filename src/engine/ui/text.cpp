/*
 * Draws and measures a label, shaping its text only on demand. Separate cached layouts serve the
 * drawn box, the unbounded width and the wrapped height. A change of text or style goes through
 * Invalidate, which drops them all and asks for a new layout pass; the colour is only read when
 * drawing and needs neither.
 */
#include "engine/ui/text.h"

#include "engine/text/text_layout.h"

namespace engine {
namespace {

// Shares of the font's size.
constexpr float outlineWidth = 0.095f;
constexpr float dropDepth = 0.06f;

TextStyle ToTextStyle(const LabelStyle& style) {
    // The order follows Anchor, row by row: Right is 5, so 5 % 3 = 2 picks the right column and 5
    // / 3 = 1 the middle row.
    constexpr HorizontalAlignment columns[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                               HorizontalAlignment::Right};
    constexpr VerticalAlignment rows[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                          VerticalAlignment::Bottom};
    return {.size = style.size,
            .outlineWidth = style.outlined ? outlineWidth : 0,
            .horizontal = columns[static_cast<int>(style.align) % 3],
            .vertical = rows[static_cast<int>(style.align) / 3],
            .wrap = style.wrap,
            .inDisplayOrder = style.inDisplayOrder,
            .allCapitals = style.allCapitals,
            .font = style.font};
}

/// The text as it was last laid out, and for what box.
class CachedLayout {
public:
    const TextLayout& For(const Text& text, Vec2 wantedSize) {
        // Only the box is compared, so a new text or style has to discard the cache. A reference
        // returned earlier ends when another size is asked for.
        if (!layout || boxSize != wantedSize) {
            layout.emplace(text.GetText(), ToTextStyle(text.Style()), wantedSize);
            boxSize = wantedSize;
        }
        return *layout;
    }

private:
    std::optional<TextLayout> layout;
    Vec2 boxSize;
};

/// A side without length sets no limit, so that a label can hang from a point.
Vec2 LimitsOf(const RectTransform& rect) {
    const Vec2 size = rect.Size();
    return {size.x > 0 ? size.x : infinity, size.y > 0 ? size.y : infinity};
}

} // namespace

// One cache for each kind of question, as a shared one would be shaped again whenever measuring
// and drawing took turns with different boxes.
struct Text::Shaped {
    CachedLayout shown;
    CachedLayout unbounded;
    CachedLayout wrapped;
};

Text::Text(std::string text, const LabelStyle& style, Color color)
    : Graphic(color), text(std::move(text)), style(style) {
    Invalidate();
}

// Defined here, where Shaped is complete, because the unique_ptr has to delete it.
Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    Invalidate();
}

void Text::SetStyle(const LabelStyle& value) {
    style = value;
    Invalidate();
}

Rect Text::TextBounds() const {
    const Rect& box = GetRect().LocalRect();
    const Vec2 size = shaped->shown.For(*this, LimitsOf(GetRect())).Size();
    // Shares out the spare room: a text of 120 in a box of 200 starts at 0, 40 or 80. In a box
    // without length the spare is negative, and the text hangs from the point by its aligned side.
    const Vec2 corner = box.min + (box.Size() - size) * PointOf(style.align);
    return {corner, corner + size};
}

void Text::Draw(Painter& painter) const {
    if (text.empty() || color.a <= 0)
        return;
    const Rect& box = GetRect().LocalRect();
    const TextLayout& layout = shaped->shown.For(*this, LimitsOf(GetRect()));
    layout.Draw(painter, box, color, dropDepth);
}

LayoutSizes Text::GetLayoutSizes(Axis axis) const {
    if (text.empty())
        return {.preferred = 0};
    // The height of a wrapped text depends on its width, so the rectangle must have its final
    // width before the vertical measure. The horizontal measure ignores wrapping.
    const TextLayout& layout = axis == Axis::Vertical && style.wrap
                                   ? shaped->wrapped.For(*this, {LimitsOf(GetRect()).x, infinity})
                                   : shaped->unbounded.For(*this, {infinity, infinity});
    // Leaves room for an outline on both sides, at size 40 that is 2 * 0.095 * 40 = 7.6.
    return {.preferred = layout.Size()[IndexOf(axis)] + 2 * outlineWidth * style.size};
}

void Text::Invalidate() {
    // The constructor comes through here too, so the other methods can use shaped without a null
    // check.
    shaped = std::make_unique<Shaped>();
    MarkLayoutForRebuild(GetNode());
}

} // namespace engine
