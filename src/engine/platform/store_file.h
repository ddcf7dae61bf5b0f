#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using StoredValues = std::map<std::string, std::variant<int, std::string>>;

/// The store cannot be read or written. The message names the file and says why.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind `Preferences`. It stays locked while it is open, so that a second copy of the game
/// is turned away instead of overwriting the first one's progress.
class StoreFile {
public:
    /// Opens or creates the file. A corrupt one is set aside and replaced; any other trouble throws.
    explicit StoreFile(std::string path);

    StoredValues ReadAll();
    /// Brings the changed keys in line with `values`: all of them or, when it throws, none.
    void Write(const std::set<std::string>& changedKeys, const StoredValues& values);

private:
    void Open();
    void SetAside();

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace engine
