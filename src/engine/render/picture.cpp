/*
 * Gives each picture key one shared entry with its size, read from the SVG or derived from the
 * source of a silhouette. A `Picture` is only a pointer to that entry, so comparing two of them
 * compares no text.
 */
#include "engine/render/picture.h"

#include "engine/core/data.h"
#include "engine/render/silhouette.h"

#include <charconv>
#include <unordered_map>

namespace engine {
namespace {

/// An attribute of the root element, or 0.
float RootNumber(std::string_view svg, const std::string& name) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos)
        return 0;
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = name + "=\"";
    float value = 0;
    // Reading stops at the first character that does not belong to a number, so "64px" gives 64,
    // and text that starts with none leaves 0.
    for (std::size_t at = tag.find(opening); at != tag.npos; at = tag.find(opening, at + 1))
        if (tag[at - 1] != '-') // not stroke-width
            std::from_chars(tag.data() + at + opening.size(), tag.data() + tag.size(), value);
    return value;
}

Vec2 ReadSize(const std::string& key) {
    if (const std::optional<Picture> source = SourceOfSilhouette(key))
        return source->Size() + 2 * silhouetteMargin;
    const std::string file = "art/" + key + ".svg";
    const std::string svg = ReadAsset(file);
    const Vec2 size{RootNumber(svg, "width"), RootNumber(svg, "height")};
    if (size.x <= 0 || size.y <= 0)
        throw AssetError(file + ": the svg element needs a width and a height");
    return size;
}

} // namespace

struct Picture::Entry {
    std::string key;
    Vec2 size;
};

Picture::Picture(const std::string& key) {
    static std::unordered_map<std::string, Entry> entries;
    auto found = entries.find(key);
    // `ReadSize` runs before its result is stored, so a key that fails is read again next time.
    // The map does not move its elements when it grows, which keeps the `entry` pointers valid.
    if (found == entries.end())
        found = entries.emplace(key, Entry{key, ReadSize(key)}).first;
    entry = &found->second;
}

const std::string& Picture::Key() const {
    static const std::string none;
    return entry ? entry->key : none;
}

Vec2 Picture::Size() const {
    return entry ? entry->size : Vec2{0, 0};
}

} // namespace engine
