#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/single_instance.h"

#include <memory>

namespace engine {

class Platform;

/// Owns the engine's systems and runs them in the order of a frame. Each system is reached through its own
/// `Instance()`. Drawing is not part of a frame: see `Renderer`.
class Engine : public SingleInstance<Engine> {
public:
    explicit Engine(Platform& platform);
    ~Engine();

    /// One logic frame of 1/60 s.
    void RunFrame();

    /// Stands the whole game still, as a phone does while something else has its screen. Frames then only
    /// deliver input to widgets, raise `onSuspendedFrame` and lay out; the time scale is left as it is.
    void SetSuspended(bool value) { suspended = value; }

    /// Reported by the window. Each raises its event and commits the store.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void Quit();

    Event<bool> onFocusChanged;
    Event<bool> onPauseChanged;
    Event<> onQuit;
    Event<> onSuspendedFrame;

    /// The most pictures a second that the window draws.
    int targetFrameRate = 60;

private:
    struct Systems;

    void RunSuspendedFrame();

    Platform& platform;
    std::unique_ptr<Systems> systems;
    bool suspended = false;
};

} // namespace engine
