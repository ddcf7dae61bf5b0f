#pragma once

#include <string>
#include <string_view>

/// Small operations on UTF-8 texts that the services share.
namespace game::texts {

std::string Trimmed(std::string_view text);
bool IsBlank(std::string_view text);
/// Changes ASCII letters only.
std::string LowerCased(std::string text);
/// Replaces every occurrence.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

} // namespace game::texts
