#pragma once

#include "engine/core/maths.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// There is no display or no OpenGL ES 3. The message is one line that tells the player what to do.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SDL window with a current OpenGL ES 3 context. It starts and stops SDL's video system itself.
class GlWindow {
public:
    struct Settings {
        std::string title;
        Vec2i size{1280, 720};
        bool fullscreen = false;
        /// A context for drawing off screen, which needs no display.
        bool hidden = false;
    };

    /// Throws a `DisplayError`. A visible window refuses SDL's silent fallback to a driver that shows
    /// nothing, unless SDL_VIDEODRIVER asks for that driver.
    explicit GlWindow(const Settings& settings);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Whether any window's context is current.
    static bool HasContext();

    SDL_Window* Handle() const { return window; }
    /// On a dense display this is more than the size in which SDL reports pointer positions.
    Vec2i PixelSize() const;
    /// Shows the frame that was drawn. It waits for the display where the driver can.
    void Swap();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
