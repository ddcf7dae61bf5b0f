/*
 * Turns SVG art into premultiplied bitmaps, and measures, crops and saves such bitmaps. Rasterise
 * looks up whether the picture is a silhouette of another; if so it draws that source with a
 * margin and swells the result. Either way the SVG text is read, its root element is given the
 * wanted size, SDL_image draws it, and the pixels are copied with their colours multiplied by
 * alpha.
 */
#include "engine/render/bitmap.h"

#include "engine/core/data.h"
#include "engine/render/silhouette.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string FileOf(Picture picture) {
    return "art/" + picture.Key() + ".svg";
}

/// SDL's own scaling keeps the proportions and leaves a part of a pixel blank, which would show as a seam
/// where a picture repeats. So the root element is given the size instead; its last attributes win.
std::string Resized(std::string svg, const Rect& view, Vec2i size) {
    // The root's opening tag is taken to end at the first '>' after "<svg", so no attribute value
    // in it may hold that character.
    const std::size_t tagEnd = svg.find_first_of('>', svg.find("<svg"));
    return svg.insert(
        tagEnd, fmt::format(R"( viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none")",
                            view.min.x, view.min.y, view.Size().x, view.Size().y, size.x, size.y));
}

Bitmap DrawSvg(Picture picture, float margin, Vec2i size) {
    const std::string file = FileOf(picture);
    // The view grows by the margin on all sides while the output size stays: a picture of 100 by
    // 50 with a margin of 10 shows the area from -10, -10 over 120 by 70. SDL reads this string in
    // place, so it must live until the surface is loaded.
    const std::string svg = Resized(ReadAsset(file), Rect{{0, 0}, picture.Size()}.Grown(margin), size);
    const Surface surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_TRUE, "SVG"),
        SDL_FreeSurface);
    // The copy below reads size.x by size.y pixels from the surface, so a smaller one would be
    // read past its end. Of a larger one the top left part is used.
    if (!surface || surface->w < size.x || surface->h < size.y)
        throw AssetError(fmt::format("{}: cannot be drawn: {}", file, SDL_GetError()));

    Bitmap bitmap(size);
    // SDL premultiplies only this format, but all that matters to it is that alpha is the top byte.
    SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), size.x * sizeof(Pixel));
    return bitmap;
}

} // namespace

bool Bitmap::IsOpaque() const {
    // A bitmap without pixels counts as opaque.
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.IsOpaque(); });
}

PixelBox Bitmap::InkedBox() const {
    // Starting with the corners swapped lets the first inked pixel set both. Ink from 3, 4 to 5, 6
    // in a bitmap of 10 by 10 gives the corner 2, 3 and the size 5, 5.
    Vec2i first = size;
    Vec2i last{0, 0};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (At(x, y).a > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                // Rows are visited in rising order, so y needs no maximum.
                last = {std::max(last.x, x), y};
            }
    // In a blank bitmap `first` is still `size`; taking the minimum with `last` brings it back to
    // 0, and the box becomes at most 2 by 2 pixels at the top left.
    const Vec2i corner = glm::max(glm::min(first, last) - 1, 0);
    return {corner, glm::min(last + 2, size) - corner};
}

Bitmap Bitmap::Cut(const PixelBox& box) const {
    Bitmap cut(box.size);
    for (int y = 0; y < box.size.y; ++y)
        for (int x = 0; x < box.size.x; ++x)
            cut.At(x, y) =
                At(std::clamp(box.corner.x + x, 0, size.x - 1), std::clamp(box.corner.y + y, 0, size.y - 1));
    return cut;
}

Bitmap Rasterise(Picture picture, Vec2i size) {
    const std::optional<Picture> source = SourceOfSilhouette(picture.Key());
    if (!source)
        return DrawSvg(picture, 0, size);
    // Swell is given the margin in pixels: 8 units of a picture 200 wide, drawn 100 pixels wide,
    // are 4.
    return Swell(DrawSvg(*source, silhouetteMargin, size), silhouetteMargin * size.x / picture.Size().x);
}

std::optional<int> FixedRasterSide(Picture picture) {
    constexpr std::string_view attribute = R"(data-raster=")";
    const std::string svg = ReadAsset(FileOf(SourceOfSilhouette(picture.Key()).value_or(picture)));
    const std::size_t at = svg.find(attribute);
    // atoi stops at the closing quote. A missing, zero, negative or unreadable number ends up as
    // no fixed side.
    const int side = at == svg.npos ? 0 : std::atoi(&svg[at + attribute.size()]);
    return side > 0 ? std::optional(side) : std::nullopt;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // SDL wraps the pixels without copying them, so the bitmap must outlive the surface. Saving
    // does not write to them, which is why the const_cast does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
                              bitmap.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot save {}: {}", path, SDL_GetError()));
}

} // namespace engine
