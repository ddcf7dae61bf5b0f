#pragma once

#include <string>

namespace engine {

/// `$XDG_DATA_HOME/<name>`, by default under `~/.local/share`. Throws when the user has no home.
std::string UserDataFolder(const std::string& name);

/// Where the store lies in a data folder. Creates the folder, and throws when it cannot.
std::string PrepareStorePath(const std::string& dataFolder);

/// Sends the log to its file in a data folder, which is likewise created.
void OpenLogIn(const std::string& dataFolder);

} // namespace engine
