#pragma once

#include <memory>
#include <string>

namespace engine {

/// The persistent store of integers and texts by key. Reads and writes go to memory; the engine commits
/// what a frame wrote in one transaction at its end.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences();
    /// The store in that file. Throws when it can be neither read nor created.
    explicit Preferences(const std::string& path);
    ~Preferences();

    bool HasKey(const std::string& key) const;
    bool IsInt(const std::string& key) const;
    /// The fallback also stands in for a value of the other kind.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    void Commit();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The platform's store.
Preferences& Prefs();

} // namespace engine
