#pragma once

#include "scenes/world/level_file.h"

namespace engine {
class AssetCatalog;
}

namespace game {

class Level;

/// Makes `root` a level: a `FootballLevel` for a file with a pitch, otherwise a plain `Level`.
Level& BuildLevel(Node& root, const LevelFile& file);

/// The catalogue keys of all levels. Each is also the name of its file in assets/levels.
std::vector<std::string> LevelKeys();

/// A level's file is read when the level is instantiated, so a faulty one fails that load alone.
void RegisterLevels(engine::AssetCatalog& catalog);

} // namespace game
