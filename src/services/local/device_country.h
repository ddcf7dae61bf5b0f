#pragma once

#include "engine/platform/platform.h"

namespace game {

/// The country of the system's locale, such as "BR"; empty when it names none.
inline std::string DeviceCountry() {
    const std::string locale = engine::Platform::Instance().Locale();
    const std::size_t separator = locale.find('_');
    return separator == locale.npos ? "" : locale.substr(separator + 1);
}

} // namespace game
