/*
 * Deals names without repeats by moving them between a free and a used list, while the full list
 * stays as it is for draws that may repeat. It also reads the source files from which that list is
 * made.
 */
#include "garage/names/names_manager.h"

#include "contracts/list_helpers.h"
#include "engine/core/data.h"

#include <fstream>

namespace game {
namespace {

constexpr std::size_t numberWidth = 4;

void AppendLines(std::vector<std::string>& names, const std::string& path, std::size_t skip) {
    std::ifstream file(path);
    if (!file)
        throw engine::AssetError(path + ": cannot be read");
    int lineNumber = 1;
    for (std::string line; std::getline(file, line); ++lineNumber) {
        // With a skip of 4, "012 Rex" gives "Rex", and a line of three characters is an error.
        // With a skip of 0 no line is too short.
        if (line.size() < skip)
            throw engine::AssetError(fmt::format("{}:{}: shorter than its number", path, lineNumber));
        names.push_back(line.substr(skip));
    }
}

} // namespace

std::string NamesManager::GetRandomName() {
    // The list must hold at least one name, as a refill from nothing leaves nothing to draw. After
    // a refill, names dealt earlier can come up again.
    if (unusedNames.empty())
        OnReset();
    const auto drawn = unusedNames.begin() + ListExtensions::RandomIndex(unusedNames);
    // Copied before the erase, which invalidates the iterator.
    usednames.push_back(*drawn);
    unusedNames.erase(drawn);
    return usednames.back();
}

std::string NamesManager::GetRandomNameWithRepeat() const {
    return ListExtensions::GetRandomElement(names);
}

void NamesManager::OnReset() {
    unusedNames.insert(unusedNames.end(), usednames.begin(), usednames.end());
    usednames.clear();
}

std::vector<std::string> NamesManager::ReadFromFile(const std::string& assetFolder) {
    std::vector<std::string> merged;
    AppendLines(merged, assetFolder + "/_Game/names.txt", numberWidth);
    AppendLines(merged, assetFolder + "/_Game/nicknames.txt", 0);
    return ListExtensions::Shuffle(merged);
}

} // namespace game
