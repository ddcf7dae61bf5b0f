/*
 * Opens an SDL window with an OpenGL ES 3 context, or throws a `DisplayError`. The constructor
 * starts the video system, rejects a driver that shows nothing when a visible window was asked
 * for, then sets the context attributes and creates the window and its context. A failure after
 * the start goes through `Close`, which the destructor also uses.
 */
#include "engine/render/gl_window.h"

#include "engine/platform/muted_stderr.h"
#include "engine/platform/screen_size.h"

#include <SDL.h>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory in its globals for good. Once the driver is unloaded, the leak check
// sees nothing that points there. So under the sanitiser libraries stay loaded, and no leak has to be
// suppressed.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

void StartVideo(bool hidden) {
    const MutedStderr muted;
    // The override outranks the SDL_VIDEODRIVER environment variable, and the reset after the
    // start leaves the choice of driver open for a later visible window.
    if (hidden)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (hidden)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw DisplayError(
            fmt::format("No display could be opened ({}): start the game from a desktop.", SDL_GetError()));
}

bool FellBackToUnseenDriver() {
    // SDL returns null here until video has started, so `StartVideo` has to come first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested);
}

Uint32 FlagsFor(const GlWindow::Settings& settings) {
    if (settings.hidden)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace

GlWindow::GlWindow(const Settings& settings) {
    StartVideo(settings.hidden);
    if (!settings.hidden && FellBackToUnseenDriver()) {
        // The destructor does not run for a constructor that throws, so the video system has to be
        // stopped by hand.
        Close();
        throw DisplayError("No display was found: start the game from a desktop, or set DISPLAY.");
    }

    // SDL reads these when it creates the window and the context; set later, they would not change
    // this one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.size.x, settings.size.y, FlagsFor(settings));
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied first, because the SDL calls in `Close` can replace the error text.
        const std::string reason = SDL_GetError();
        Close();
        throw DisplayError(fmt::format(
            "OpenGL ES 3 is not available ({}): install a graphics driver, such as libgl1-mesa-dri.",
            reason));
    }
    if (!settings.hidden) {
        SDL_SetWindowMinimumSize(window, smallestScreen.x, smallestScreen.y);
        SDL_GL_SetSwapInterval(1);
    }
}

GlWindow::~GlWindow() {
    Close();
}

bool GlWindow::HasContext() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

Vec2i GlWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

void GlWindow::Close() {
    // Either pointer may be null after a failed start. The context goes before the window it draws
    // to, and the video system last.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine
