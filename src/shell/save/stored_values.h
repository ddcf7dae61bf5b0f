#pragma once

#include "engine/core/date_time.h"

#include <limits>
#include <optional>
#include <string>

namespace game {

/// Counters are loaded no higher than this, so that adding to them cannot overflow.
inline constexpr int maxStoredCounter = 1'000'000'000;

/// The integer under `key`, brought into its range.
int LoadInt(const std::string& key, int fallback, int min = 0, int max = maxStoredCounter);
std::string LoadText(const std::string& key, const std::string& fallback = "");

/// A local time. A missing key is started at the present but answers the earliest date, so that every wait
/// is over on a first run; a damaged one is set to, and answers, the present.
engine::DateTime LoadDate(const std::string& key);
void StoreDate(const std::string& key, engine::DateTime time);

/// Keeps a value that makes no sense under `key` + ".damaged", where its default will not overwrite it.
void SetAsideDamaged(const std::string& key, const std::string& text, const std::string& problem);

/// `amount + change`, held between 0 and `cap`.
int AddClamped(int amount, int change, int cap = std::numeric_limits<int>::max());

} // namespace game
