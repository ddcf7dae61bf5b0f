/*
 * Turns glyph outlines into coverage bitmaps and hands them to the painter under a key. Draw takes
 * the glyph's ink box in ems, widens it to whole pixels with room for the spread, and passes a
 * callback that rasterises it. LoadOutline overwrites the face's single glyph slot, so InkOf and
 * Rasterise each load the glyph before reading it, and a font must not be used from two threads at
 * once.
 */
#include "engine/text/font.h"

#include "engine/core/data.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr int subpixels = 64;
constexpr float emboldening = 0.035f;
/// Spreads are rounded to this share of an em, so that each has a key.
constexpr float spreadStep = 1.f / 256;

// From the top, 16 bits each: font, glyph, size, spread. An index or size of 65536 or more would
// run into its neighbour. A spread of 0.1 gives 25 steps.
std::uint64_t KeyOf(int fontId, const GlyphImage& image) {
    const auto spreadSteps = static_cast<std::uint16_t>(image.spread / spreadStep);
    return std::uint64_t(fontId) << 48 | std::uint64_t(image.index) << 32 |
           std::uint64_t(image.pixelsPerEm) << 16 | spreadSteps;
}

// Reads four neighbours without a range check, so the pixel must not lie on the rim. Grown's loops
// keep `reach` away from it, which is at least 1 for a positive radius.
bool IsOnEdge(const CoverageBitmap& shape, int x, int y) {
    const std::uint8_t* cover = &shape.pixels[y * shape.size.x + x];
    return *cover > 0 && std::min({cover[-1], cover[1], cover[-shape.size.x], cover[shape.size.x]}) < 255;
}

/// Grows a shape by stamping a smooth disc along its edge. Unlike a stroked path, this leaves no specks in
/// counters that are narrower than the stroke. The shape must stay `radius` + 1 clear of the bitmap's rim.
CoverageBitmap Grown(const CoverageBitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    // With a radius of 1.5 this holds 382 in the centre, 127 one pixel away and -127 two away.
    // Added to a full cover of 255, the last still gives 128, a soft rim.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>((radius - Length(Vec2(x, y))) * 255));

    // Edges are looked for in the untouched shape, or stamped pixels would become edges and spread
    // further.
    CoverageBitmap grown = shape;
    for (int y = reach; y < shape.size.y - reach; ++y)
        for (int x = reach; x < shape.size.x - reach; ++x) {
            if (!IsOnEdge(shape, x, y))
                continue;
            // A pixel's cover tells how far the true edge lies beyond it.
            const int cover = shape.pixels[y * shape.size.x + x];
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &grown.pixels[(y - reach + row) * shape.size.x + x - reach];
                // The present value is the lower bound, so overlapping stamps never darken a
                // pixel.
                for (int column = 0; column < side; ++column)
                    target[column] = std::clamp<int>(disc[row * side + column] + cover, target[column], 255);
            }
        }
    return grown;
}

} // namespace

Font::Font(FT_Library library, const Source& source, int id) : id(id), isLight(source.isLight) {
    if (FT_New_Face(library, source.path.c_str(), source.faceIndex, &face) != 0)
        throw AssetError(source.path + ": this font cannot be opened");
    // 65536 sixty-fourths make an em of 1024 pixels, so dividing by stepsPerEm turns the face's
    // measures into ems.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(stepsPerEm), 0, 0);
}

Font::~Font() {
    FT_Done_Face(face);
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(face, character) != 0;
}

void Font::Draw(Painter& painter, const GlyphImage& image, Vec2 pen, float size, Color color) const {
    const Rect& ink = InkOf(image.index);
    if (ink.Size().x <= 0)
        return;
    const float pixelsPerEm = image.pixelsPerEm;
    // Ink from 0.1 to 0.6 at 48 pixels per em covers 4 to 29; a spread of 0.05 adds 3 + 1 on each
    // side, the clearance that Grown needs.
    const Rect pixels = Rect{glm::floor(ink.min * pixelsPerEm), glm::ceil(ink.max * pixelsPerEm)}.Grown(
        std::ceil(image.spread * pixelsPerEm) + 1);
    const float pixelSize = size / pixelsPerEm;
    const auto rasterise = [&] { return Rasterise(image, pixels); };
    // The callback refers to locals, so it is valid only until Draw returns.
    painter.DrawCoverage(KeyOf(id, image), std::cref(rasterise),
                         {pen + pixels.min * pixelSize, pen + pixels.max * pixelSize}, color);
}

bool Font::LoadOutline(unsigned index) const {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    FT_Outline& outline = face->glyph->outline;
    if (isLight) {
        const auto strength = static_cast<FT_Pos>(emboldening * stepsPerEm);
        FT_Outline_Embolden(&outline, strength);
        // Emboldening pushes the outline right and up; half the strength back centres it again.
        FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
    }
    return outline.n_points > 0;
}

const Rect& Font::InkOf(unsigned index) const {
    const auto [entry, isNew] = inkBoxes.try_emplace(index);
    // A glyph without ink keeps its entry too, so it is not loaded again to be measured.
    if (isNew && LoadOutline(index)) {
        FT_BBox box;
        // The box of the control points may be larger than the ink but not smaller, so nothing is
        // cut off.
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        entry->second = {Vec2(box.xMin, box.yMin) / stepsPerEm, Vec2(box.xMax, box.yMax) / stepsPerEm};
    }
    return entry->second;
}

CoverageBitmap Font::Rasterise(const GlyphImage& image, const Rect& pixels) const {
    const Vec2i size = pixels.Size();
    CoverageBitmap shape{size, std::vector<std::uint8_t>(size.x * size.y)};
    if (!LoadOutline(image.index))
        return shape;

    FT_Outline& outline = face->glyph->outline;
    // In 16.16 fixed point: for 48 pixels per em it is 3072, which takes an em of 65536 steps to
    // 3072 sixty-fourths.
    const FT_Fixed scale = FT_DivFix(image.pixelsPerEm * subpixels, static_cast<FT_Long>(stepsPerEm));
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);
    const Vec2i shift = Vec2i(-pixels.min) * subpixels;
    FT_Outline_Translate(&outline, shift.x, shift.y);
    const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = shape.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(face->glyph->library, &outline, &target);
    return image.spread > 0 ? Grown(shape, image.spread * image.pixelsPerEm) : shape;
}

} // namespace engine
