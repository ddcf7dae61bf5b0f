// Merges the two source lists of nicknames into the list that the game reads.

#include "engine/platform/simulated_platform.h"
#include "garage/names/names_manager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: import_names ASSET_FOLDER\n"
                     "Reads _Game/names.txt and _Game/nicknames.txt there, and writes data/names.json.\n";
        return 2;
    }
    try {
        // Its fixed seed makes the same sources give the same file.
        engine::SimulatedPlatform platform;
        const std::string folder = argv[1];
        const std::vector<std::string> names = game::NamesManager::ReadFromFile(folder);
        const std::string text = nlohmann::json{{"names", names}}.dump(2);

        const std::string path = folder + "/data/names.json";
        if (!(std::ofstream(path) << text << std::endl))
            throw std::runtime_error(path + ": cannot be written");
        std::cout << names.size() << " names in " << path << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
