#pragma once

#include <string>

namespace engine {

/// Tells the player why the game cannot go on: on standard error, and in a message box if nobody reads that.
void ReportFatalError(const std::string& programName, const std::string& message);

} // namespace engine
