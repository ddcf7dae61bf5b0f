/*
 * Keeps the whole store in a map in memory and remembers which keys were changed. The constructor
 * with a path reads the file once; from then on getters look only at the map, while setters and
 * DeleteKey change the map and mark the key. Commit hands the marked keys and the map to the
 * StoreFile, where a marked key that the map lacks counts as deleted.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/store_file.h"

#include <optional>
#include <utility>

namespace engine {

struct Preferences::State {
    template <typename T>
    const T* Find(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    template <typename T>
    void Set(const std::string& key, const T& value) {
        // Setting a value that is already there marks nothing and so causes no write. A value of
        // the other type makes Find return null, and is replaced.
        if (const T* current = Find<T>(key); current && *current == value)
            return;
        values[key] = value;
        changedKeys.insert(key);
    }

    std::optional<StoreFile> file;
    StoredValues values;
    std::set<std::string> changedKeys;
    // Set by the first commit that fails and cleared by the next that succeeds, so a run of
    // failures logs one line.
    bool isFailing = false;
};

Preferences::Preferences() : state(std::make_unique<State>()) {}

Preferences::Preferences(const std::string& path) : Preferences() {
    state->values = state->file.emplace(path).ReadAll();
}

Preferences::~Preferences() = default;

bool Preferences::HasKey(const std::string& key) const {
    return state->values.contains(key);
}

bool Preferences::IsInt(const std::string& key) const {
    return state->Find<int>(key) != nullptr;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const int* value = state->Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = state->Find<std::string>(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    state->Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    state->Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there erases nothing, and leaves nothing to commit.
    if (state->values.erase(key))
        state->changedKeys.insert(key);
}

void Preferences::Commit() {
    if (state->changedKeys.empty())
        return;
    try {
        if (state->file)
            state->file->Write(state->changedKeys, state->values);
        state->changedKeys.clear();
        state->isFailing = false;
    } catch (const StoreError& error) {
        // The keys stay marked, so every later commit tries them again.
        if (!std::exchange(state->isFailing, true))
            Log::Error("Progress is not being saved: {}", error.what());
    }
}

} // namespace engine
