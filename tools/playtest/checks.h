#pragma once

#include "playtest/scenario.h"

// The lines that compare something with a VALUE: a preference (`pref`), a parameter of the last event waited
// for (`param`), the number of nodes that are shown (`count`), or what one of them shows (`read`).
namespace playtest {

class Session;

/// What such a line finds at this moment; "none" when there is nothing of that name.
std::string Reading(Session& session, const std::string& kind, const std::string& name);

/// `expected` is a plain value, or one behind <, >, ! (other than) or ~ (holds). The value "noted" stands for
/// `noted`, and "noted+2" for that number and 2.
bool Matches(const std::string& reading, std::string expected, const std::string& noted);

/// Whether `Holds` understands the command: those four, `see`, `gone` and `event`.
bool IsCheck(const std::string& command);
/// Whether the check would pass without waiting.
bool Holds(Session& session, const Step& check);

} // namespace playtest
