#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A missing or malformed asset. The message names the file and the key.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON file of designer values. Every read checks the type and throws an `AssetError`.
///
///     const Data data = Data::Load("data/match.json")["solo"];
///     return {.coinsPerKill = data["coinsPerKill"].Int()};
class Data {
public:
    /// From a path under the assets folder. A file is parsed once and then kept.
    static Data Load(const std::string& assetPath);
    static Data Parse(const std::string& text, const std::string& fileName);

    Data operator[](const std::string& key) const;
    bool Has(const std::string& key) const;
    /// An object's keys, in the file's order.
    std::vector<std::string> Keys() const;
    /// An array's entries.
    std::vector<Data> Items() const;

    /// This place again, once its number has been checked: `data["price"].AtLeast(0).Int()`.
    Data Positive() const;
    Data AtLeast(float least) const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    /// From `[x, y]`.
    Vec2 Point() const;
    /// From `[low, high]`, in that order.
    Vec2 Range() const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color Colour() const;

    template <typename E>
    E Enum() const {
        return EnumNamed<E>(Text());
    }

    /// For enumerators used as keys.
    template <typename E>
    E EnumNamed(const std::string& name) const {
        if (const auto value = ParseEnum<E>(name))
            return *value;
        Fail("unknown name \"" + name + "\"");
    }

    /// An array, read entry by entry: `data["prices"].List(&Data::Int)` or `.List(ReadLeague)`.
    template <typename Read>
    auto List(Read read) const {
        std::vector<std::invoke_result_t<Read, const Data&>> list;
        for (const Data& item : Items()) {
            if constexpr (std::is_member_pointer_v<Read>)
                list.push_back((item.*read)());
            else
                list.push_back(read(item));
        }
        return list;
    }

    /// Refuses the value at this place.
    [[noreturn]] void Fail(const std::string& problem) const;
    void Require(bool condition, const std::string& problem) const {
        if (!condition)
            Fail(problem);
    }

private:
    struct Place;

    explicit Data(std::shared_ptr<const Place> place) : place(std::move(place)) {}

    std::shared_ptr<const Place> place;
};

/// The full path of a file under the assets folder, which lies at ../share/cratertide from the program.
std::string AssetPath(const std::string& relativePath);
/// The whole of such a file; throws an `AssetError` when it cannot be read.
std::string ReadAsset(const std::string& relativePath);

} // namespace engine
