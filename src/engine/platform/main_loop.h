#pragma once

#include "engine/core/start_up_watch.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"

struct SDL_WindowEvent;

namespace engine {

class Engine;

/// Runs an engine in a window, in real time: events, as many logic frames as are due, one picture, sleep.
class MainLoop {
public:
    MainLoop(Engine& engine, GlWindow& window);

    /// Returns when the window is closed or the process is asked to end, after the engine's `Quit`. Throws
    /// when the game cannot start.
    void Run();

private:
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);
    void MeasureWindow();

    Engine& engine;
    GlWindow& window;
    StartUpWatch startUp;
    Renderer renderer;
    WindowMetrics metrics;
    bool isMinimised = false;
    bool isClosed = false;
};

/// Gives the window the picture of that key as its icon.
void SetWindowIcon(GlWindow& window, const std::string& pictureKey);

} // namespace engine
