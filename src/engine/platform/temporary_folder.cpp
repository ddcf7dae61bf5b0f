/*
 * Creates a folder with a unique name, which mkdtemp writes over the X's in `path`, and finally
 * removes it with its contents, ignoring failures.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "cratertide-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine
