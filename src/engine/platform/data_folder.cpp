/*
 * Chooses the folder for a user's data and builds the paths of the store and the log in it,
 * creating the folder before either path is used.
 */
#include "engine/platform/data_folder.h"

#include "engine/core/log.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

void Create(const std::string& dataFolder) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot create the folder {}: {}; name another with --data-dir",
                                             dataFolder, error.message()));
}

} // namespace

std::string UserDataFolder(const std::string& name) {
    // A relative path is ignored, as the XDG specification demands: "/data" with the name "game"
    // gives "/data/game", while "data" falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fmt::format("{}/{}", dataHome, name);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, name);
    throw std::runtime_error("HOME is not set; name a folder for the saves with --data-dir");
}

std::string PrepareStorePath(const std::string& dataFolder) {
    Create(dataFolder);
    return dataFolder + "/preferences.db";
}

void OpenLogIn(const std::string& dataFolder) {
    Create(dataFolder);
    Log::OpenFile(dataFolder + "/log.txt");
}

} // namespace engine
