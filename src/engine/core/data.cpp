/*
 * Reads JSON assets through small handles that know both their value and how they were reached.
 * Load or Parse makes the top place, and each key or array step adds a child that links back to
 * its parent. Getters check the type first and end in Fail, which walks those links to say where
 * the bad value lies. The handles share the parsed document, so copies are cheap and may outlive
 * the one they came from.
 */
#include "engine/core/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

using Json = nlohmann::ordered_json;

struct Data::Place {
    /// Points into the document and keeps all of it alive.
    std::shared_ptr<const Json> value;
    std::shared_ptr<const Place> parent;
    /// The step from the parent, ".key" or "[3]"; at the top, the file's name.
    std::string step;

    // A key two levels down reads "data/match.json: .solo.coinsPerKill". The top already ends in a
    // colon, which is why Fail adds one only below it.
    std::string Path() const { return parent ? parent->Path() + step : step + ": "; }
};

Data Data::Load(const std::string& assetPath) {
    static std::map<std::string, Data> loaded;
    if (const auto found = loaded.find(assetPath); found != loaded.end())
        return found->second;
    // Parse throws before anything is stored, so a file that failed is read again at the next
    // call.
    return loaded.emplace(assetPath, Parse(ReadAsset(assetPath), assetPath)).first->second;
}

Data Data::Parse(const std::string& text, const std::string& fileName) {
    try {
        return Data(
            std::make_shared<Place>(Place{std::make_shared<Json>(Json::parse(text)), nullptr, fileName}));
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

Data Data::operator[](const std::string& key) const {
    Require(Has(key), fmt::format("the key \"{}\" is missing", key));
    // The pointer shares ownership of the whole document but points at the member, so no JSON is
    // copied.
    return Data(std::make_shared<Place>(Place{{place->value, &place->value->at(key)}, place, "." + key}));
}

bool Data::Has(const std::string& key) const {
    // False for anything but an object, so stepping by key into an array or a number reports a
    // missing key.
    return place->value->contains(key);
}

std::vector<std::string> Data::Keys() const {
    Require(place->value->is_object(), "expected an object");
    std::vector<std::string> keys;
    for (const auto& member : place->value->items())
        keys.push_back(member.key());
    return keys;
}

std::vector<Data> Data::Items() const {
    Require(place->value->is_array(), "expected an array");
    std::vector<Data> items;
    for (const Json& item : *place->value)
        items.push_back(Data(
            std::make_shared<Place>(Place{{place->value, &item}, place, fmt::format("[{}]", items.size())})));
    return items;
}

Data Data::Positive() const {
    // Float refuses anything but a number before the comparison is made.
    Require(Float() > 0, "must be above 0");
    return *this;
}

Data Data::AtLeast(float least) const {
    Require(Float() >= least, fmt::format("must be at least {}", least));
    return *this;
}

int Data::Int() const {
    const Json& value = *place->value;
    // The second test catches numbers too large for an int: 3000000000 would come back as
    // -1294967296 and differ. A number written as 3.0 is refused too, as it is not stored as an
    // integer.
    Require(value.is_number_integer() && value == value.get<int>(), "expected a whole number");
    return value.get<int>();
}

float Data::Float() const {
    Require(place->value->is_number(), "expected a number");
    return place->value->get<float>();
}

bool Data::Bool() const {
    Require(place->value->is_boolean(), "expected true or false");
    return place->value->get<bool>();
}

std::string Data::Text() const {
    Require(place->value->is_string(), "expected a text");
    return place->value->get<std::string>();
}

Vec2 Data::Point() const {
    const Json& value = *place->value;
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail("expected [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

Vec2 Data::Range() const {
    const Vec2 ends = Point();
    Require(ends.x <= ends.y, "must run from low to high");
    return ends;
}

Color Data::Colour() const {
    const std::string text = Text();
    const char* const end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // The length is checked before the first character is touched. Parsing halts at the first
    // character that is not a hex digit, so reaching the end proves that all of them were.
    Require((text.size() == 7 || hasAlpha) && text[0] == '#' &&
                std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
            "expected #rrggbb or #rrggbbaa");
    // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255.
    return hasAlpha ? Color::Hex(bits >> 8, (bits & 0xff) / 255.f) : Color::Hex(bits);
}

void Data::Fail(const std::string& problem) const {
    throw AssetError(fmt::format("{}{}{}", place->Path(), place->parent ? ": " : "", problem));
}

std::string AssetPath(const std::string& relativePath) {
    // Worked out once, from the running program's own path and not the working directory:
    // /opt/game/bin/game leads to /opt/game/share/cratertide.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/cratertide";
    return folder / relativePath;
}

std::string ReadAsset(const std::string& relativePath) {
    const std::ifstream file(AssetPath(relativePath), std::ios::binary);
    if (!file)
        throw AssetError(fmt::format("{}: the file cannot be read", AssetPath(relativePath)));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

} // namespace engine
