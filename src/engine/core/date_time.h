#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A calendar moment in ticks of 100 ns. Whether it is local time or UTC is the holder's to know.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<Ticks>;

/// 1 January of the year 1.
inline constexpr DateTime earliestDateTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

inline double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace engine
