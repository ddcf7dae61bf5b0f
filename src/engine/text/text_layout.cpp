#include "engine/text/text_layout.h"

#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "engine/text/font_library.h"
#include "engine/text/paragraph.h"
#include "engine/text/utf8.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace engine {
namespace {

// In ems. A line's box has the main font's capitals in its middle.
constexpr float lineHeight = 1.17f;
constexpr float capitalHeight = 0.71f;
constexpr float standardLinePitch = 1.22f;
constexpr float tallLinePitch = 1.45f;

/// Keeps a text that was measured for a box from missing it by a rounding error.
constexpr float fitTolerance = 1.0005f;
constexpr int shrinkingSteps = 10;

/// The outline lies under the whole letter, so it has to fade well ahead of the fill or it would show
/// through.
constexpr float outlineFadeLead = 2.5f;

/// Arabic, the Indic scripts and Thai stack marks above and below their letters.
bool IsTallScript(char32_t character) {
    return (character >= 0x0600 && character < 0x0f00) || (character >= 0xfb50 && character < 0xff00);
}

char32_t ToCapital(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towupper_l(character, unicode) : std::towupper(character);
}

std::vector<Paragraph> SplitIntoParagraphs(std::u32string text, const TextStyle& style) {
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::erase_if(text, [](char32_t character) { return character < U' ' && character != U'\n'; });
    if (style.allCapitals)
        std::transform(text.begin(), text.end(), text.begin(), ToCapital);
    std::vector<Paragraph> paragraphs;
    for (std::size_t begin = 0, end; begin <= text.size(); begin = end + 1) {
        end = std::min(text.find(U'\n', begin), text.size());
        paragraphs.emplace_back(text.substr(begin, end - begin), style);
    }
    return paragraphs;
}

/// Works out how paragraphs fall into a box at a given font size.
struct Fitting {
    const std::vector<Paragraph>& paragraphs;
    const TextStyle& style;
    Vec2 boxSize;
    float linePitch;

    float LineWidthAt(float fontSize) const {
        return style.wrap ? boxSize.x * fitTolerance / fontSize - 2 * style.outlineWidth : infinity;
    }

    Vec2 Extent(float widestLine, std::size_t lineCount) const {
        return {widestLine + 2 * style.outlineWidth, lineHeight + (lineCount - 1) * linePitch};
    }

    bool Fits(float fontSize) const {
        float widest = 0;
        std::size_t count = 0;
        for (const Paragraph& paragraph : paragraphs)
            for (const Paragraph::Line& line : paragraph.Wrap(LineWidthAt(fontSize), false)) {
                widest = std::max(widest, line.width);
                ++count;
            }
        const Vec2 needed = Extent(widest, count) * fontSize / fitTolerance;
        return needed.x <= boxSize.x && needed.y <= boxSize.y;
    }

    float LargestSize() const {
        if (!style.shrinkToFit || Fits(style.size))
            return style.size;
        float fitting = std::min(style.minSize, style.size);
        float tooLarge = style.size;
        for (int step = 0; step < shrinkingSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }
};

/// Glyphs land between pixels, so small ones are rasterised finer than they are shown to stay crisp. The
/// sizes go up in steps, so that a text that grows or shrinks does not fill the atlas.
int RasterSizeFor(float pixelsPerEm) {
    constexpr float smallest = 12;
    constexpr float large = 48;
    constexpr float largest = 192;
    constexpr float oversampling = 1.35f;
    constexpr float mostExtraPixels = 8;
    const float wanted = std::min(pixelsPerEm * oversampling, pixelsPerEm + mostExtraPixels);
    const float stepsPerOctave = wanted > large ? 1.5f : 3;
    const float steps =
        std::ceil(stepsPerOctave * std::log2(std::clamp(wanted, smallest, largest) / smallest));
    return static_cast<int>(smallest * std::exp2(steps / stepsPerOctave));
}

/// 0, a half or 1: the share of the spare room that lies before the text.
template <typename Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<int>(alignment) / 2.f;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& wantedStyle, Vec2 boxSize)
    : style(wantedStyle) {
    if (text.empty())
        return;
    const std::u32string characters = DecodeUtf8(text);
    const bool isTall = std::any_of(characters.begin(), characters.end(), IsTallScript);
    const std::vector<Paragraph> paragraphs = SplitIntoParagraphs(characters, style);
    const Fitting fitting{paragraphs, wantedStyle, boxSize, isTall ? tallLinePitch : standardLinePitch};
    style.size = fitting.LargestSize();
    if (style.wrap && style.horizontal == HorizontalAlignment::Left &&
        DirectionOfParagraph(characters) == Direction::RightToLeft)
        style.horizontal = HorizontalAlignment::Right;

    for (const Paragraph& paragraph : paragraphs)
        for (const Paragraph::Line& line : paragraph.Wrap(fitting.LineWidthAt(style.size), true)) {
            Vec2 pen{0, -fitting.linePitch * LineCount()};
            for (const ShapedGlyph& glyph : paragraph.GlyphsOf(line)) {
                glyphs.push_back({glyph.font, glyph.index, LineCount(), pen + glyph.offset});
                pen.x += glyph.advance;
            }
            lineWidths.push_back(pen.x);
        }
    size = fitting.Extent(*std::max_element(lineWidths.begin(), lineWidths.end()), lineWidths.size()) *
           style.size;
}

void TextLayout::Draw(Painter& painter, const Rect& box, Color color, float drop) const {
    if (color.a <= 0 || style.size <= 0)
        return;
    // All outlines go first, or each would cut into the letter before it.
    if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
        const float inkLeft = std::pow(color.a * painter.GetOpacity(), outlineFadeLead);
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * inkLeft);
        const Vec2 down{0, -drop * style.size};
        if (drop > 0)
            DrawGlyphs(painter, {box.min + down, box.max + down}, style.outlineWidth, ink);
        DrawGlyphs(painter, box, style.outlineWidth, ink);
    }
    DrawGlyphs(painter, box, 0, color);
}

void TextLayout::DrawGlyphs(Painter& painter, const Rect& box, float outlineWidth, Color color) const {
    const Vec2 stretch = StretchOf(painter.GetTransform());
    const int pixelsPerEm = RasterSizeFor(style.size * std::max(stretch.x, stretch.y));
    const Rect inner{box.min + Vec2{style.outlineWidth * style.size, 0},
                     box.max - Vec2{style.outlineWidth * style.size, 0}};
    const float top = inner.max.y - (inner.Size().y - size.y) * ShareBefore(style.vertical);
    const float baseline = top - (lineHeight + capitalHeight) / 2 * style.size;

    for (const PlacedGlyph& glyph : glyphs) {
        const float spareWidth = inner.Size().x - lineWidths[glyph.line] * style.size;
        const Vec2 origin{inner.min.x + spareWidth * ShareBefore(style.horizontal), baseline};
        glyph.font->Draw(painter, {glyph.index, pixelsPerEm, outlineWidth},
                         origin + glyph.offset * style.size, style.size, color);
    }
}

bool HasGlyphs(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    return std::all_of(characters.begin(), characters.end(), [](char32_t character) {
        return character < U' ' || FontLibrary::Instance().FontFor(character, {}).Has(character);
    });
}

} // namespace engine
