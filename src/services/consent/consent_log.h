#pragma once

#include "engine/core/log.h"

namespace Orvet {

/// Opens every log line and error message of the package.
inline constexpr std::string_view logPrefix = "[Velmora User Consent Manager] ";

template <typename... Args>
void ConsentLog(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info("{}{}", logPrefix, fmt::vformat(format, fmt::make_format_args(args...)));
}

inline void LogWarning(std::string_view message) {
    engine::Log::Warning("{}{}", logPrefix, message);
}

inline void LogError(std::string_view message) {
    engine::Log::Error("{}{}", logPrefix, message);
}

} // namespace Orvet
