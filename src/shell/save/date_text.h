#pragma once

#include "engine/core/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// "06/02/2025 14:05:09": month first, whatever the device's language.
std::string GeneralDateText(engine::DateTime time);
std::optional<engine::DateTime> ParseGeneralDate(std::string_view text);

/// "2025-06-02T14:05:09", without a zone.
std::string IsoDateText(engine::DateTime time);

/// "2025-06-02T14:05:09.1234567Z": UTC, to the tick.
std::string RoundTripDateText(engine::DateTime time);
std::optional<engine::DateTime> ParseRoundTripDate(std::string_view text);

} // namespace game
