#pragma once

#include "engine/render/painter.h"

#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One glyph at one size.
struct GlyphImage {
    unsigned index;
    int pixelsPerEm;
    /// How far the shape is grown all round, in ems: its outline.
    float spread;
};

/// One open font file. All its measures are in ems.
class Font {
public:
    struct Source {
        std::string path;
        int faceIndex = 0;
        /// Its strokes are thickened, to stand beside the heavy fonts.
        bool isLight = false;
    };

    /// The face's advances and offsets come in this many steps to the em.
    static constexpr float stepsPerEm = 1024 * 64;

    /// `id` tells this font's glyphs from those of others. Throws an `AssetError`.
    Font(FT_LibraryRec_* library, const Source& source, int id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FT_FaceRec_* Face() const { return face; }
    bool Has(char32_t character) const;

    /// Draws a glyph whose origin is at `pen`, with an em of `size`.
    void Draw(Painter& painter, const GlyphImage& image, Vec2 pen, float size, Color color) const;

private:
    /// Into the face's slot, in steps; false when it has no ink.
    bool LoadOutline(unsigned index) const;
    const Rect& InkOf(unsigned index) const;
    CoverageBitmap Rasterise(const GlyphImage& image, const Rect& pixels) const;

    FT_FaceRec_* face = nullptr;
    int id;
    bool isLight;
    mutable std::unordered_map<unsigned, Rect> inkBoxes;
};

} // namespace engine
