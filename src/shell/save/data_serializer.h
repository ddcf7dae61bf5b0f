#pragma once

#include "shell/save/stored_values.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace game {

/// A stored text that is not JSON, or not of the record's shape.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    /// Nothing for a blank text. Throws `DamagedRecord`.
    virtual std::optional<T> Deserialize(const std::string& data) const = 0;
    virtual std::string Serialize(const T& data) const = 0;
};

/// The JSON form of `SkinData` and of the records of save_records.h. Reading matches members by name,
/// passes over those it does not know, and brings numbers into range.
template <typename T>
class DataSerializer : public IDataSerializer<T> {
public:
    std::optional<T> Deserialize(const std::string& data) const override;
    std::string Serialize(const T& data) const override;
};

/// The record in the text that was stored under `key`. Nothing when it is blank, or damaged and set aside.
template <typename T>
std::optional<T> ReadRecord(const std::string& key, const std::string& text,
                            const IDataSerializer<T>& serializer = DataSerializer<T>()) {
    try {
        return serializer.Deserialize(text);
    } catch (const DamagedRecord& damage) {
        SetAsideDamaged(key, text, damage.what());
        return std::nullopt;
    }
}

} // namespace game
