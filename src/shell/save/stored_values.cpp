/*
 * Reads and writes single preference values, tolerating ones of the wrong type or form. The
 * loaders copy such a value to a side key before a default or a fresh value takes its place.
 */
#include "shell/save/stored_values.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "shell/save/date_text.h"

#include <algorithm>

namespace game {

using engine::Prefs;

int LoadInt(const std::string& key, int fallback, int min, int max) {
    if (Prefs().HasKey(key) && !Prefs().IsInt(key))
        SetAsideDamaged(key, Prefs().GetString(key), "not a number");
    // The fallback is clamped too: a fallback of -1 survives only if `min` is -1 or lower.
    return std::clamp(Prefs().GetInt(key, fallback), min, max);
}

std::string LoadText(const std::string& key, const std::string& fallback) {
    if (Prefs().IsInt(key))
        SetAsideDamaged(key, std::to_string(Prefs().GetInt(key)), "not a text");
    return Prefs().GetString(key, fallback);
}

engine::DateTime LoadDate(const std::string& key) {
    const engine::DateTime now = engine::Platform::Instance().LocalNow();
    if (!Prefs().HasKey(key)) {
        // Only this first call answers the earliest date; the next load finds the time stored
        // here.
        StoreDate(key, now);
        return engine::earliestDateTime;
    }
    const std::string text = LoadText(key);
    const auto time = ParseGeneralDate(text);
    // An empty text also becomes the present, but there is nothing to keep.
    if (!time && !text.empty())
        SetAsideDamaged(key, text, "not a date");
    StoreDate(key, time.value_or(now));
    return time.value_or(now);
}

void StoreDate(const std::string& key, engine::DateTime time) {
    Prefs().SetString(key, GeneralDateText(time));
}

void SetAsideDamaged(const std::string& key, const std::string& text, const std::string& problem) {
    Prefs().SetString(key + ".damaged", text);
    engine::Log::Error(
        "The saved \"{0}\" is damaged ({1}). It starts afresh; the old value is kept as \"{0}.damaged\".",
        key, problem);
}

int AddClamped(int amount, int change, int cap) {
    // Added in 64 bits, since 2147483647 + 1 would overflow an int before the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + change, 0, cap));
}

} // namespace game
