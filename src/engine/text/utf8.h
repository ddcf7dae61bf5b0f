#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bytes that are not UTF-8 become the replacement character, here and in all of the following.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// In code points.
int CountCharacters(std::string_view text);
/// The first `maxCharacters` code points at most; a letter is never parted from its marks.
std::string Truncate(std::string_view text, int maxCharacters);
/// What a reader sees as single characters: each letter together with its marks.
std::vector<std::string> SplitIntoClusters(std::string_view text);
/// Whether the character at `index` belongs to the one before it.
bool ContinuesCluster(std::u32string_view characters, std::size_t index);

} // namespace engine
