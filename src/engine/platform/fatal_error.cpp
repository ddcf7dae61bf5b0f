#include "engine/platform/fatal_error.h"

#include "engine/platform/muted_stderr.h"

#include <SDL.h>
#include <fmt/core.h>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// A script that collects the output must not be left waiting for a click. A desktop may send it to a file
/// too, but to one that no player looks at.
bool IsStandardErrorRead() {
    struct stat target {};
    fstat(STDERR_FILENO, &target);
    return isatty(STDERR_FILENO) || S_ISFIFO(target.st_mode) ||
           (S_ISREG(target.st_mode) && !SDL_getenv("XDG_CURRENT_DESKTOP"));
}

} // namespace

void ReportFatalError(const std::string& programName, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", programName, message);
    if (IsStandardErrorRead() || (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")))
        return;
    const MutedStderr muted;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, programName.c_str(), message.c_str(), nullptr);
}

} // namespace engine
