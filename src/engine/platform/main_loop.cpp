/*
 * Drives the game from the window's events until it is closed. Each round handles events, runs as
 * many logic frames as the elapsed time calls for, draws one picture and sleeps until the next is
 * due. Window events change the loop's own state and the engine's; other events are translated
 * with the current window metrics and queued in Input for the next logic frame. While minimised,
 * the loop neither runs frames nor draws.
 */
#include "engine/platform/main_loop.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/muted_stderr.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int iconPixels = 128;
/// A signal does not wake every video driver, so the sleep while minimised has an end.
constexpr int minimisedNapMilliseconds = 250;

/// How well the game has kept up on this machine, for the log.
struct PictureTally {
    void Count(double seconds) {
        ++pictures;
        slowPictures += seconds > 2 * Time::step;
        slowest = std::max(slowest, seconds);
    }

    void Report() const {
        Log::Info("Showed {} pictures; {} took over two frames, the slowest {:.0f} ms", pictures,
                  slowPictures, slowest * 1000);
    }

    int pictures = 0;
    int slowPictures = 0;
    double slowest = 0;
};

/// While it is on, an input method may swallow the keys that drive.
void OfferKeyboard(bool isWanted) {
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

// The window is measured first, so that the screen size is right before any frame runs. Standard
// error stays muted until the constructor ends.
MainLoop::MainLoop(Engine& engine, GlWindow& window) : engine(engine), window(window) {
    MeasureWindow();
    const MutedStderr muted;
    AudioMixer::Instance().OpenDevice();
}

void MainLoop::Run() {
    FramePacer pacer;
    PictureTally tally;
    Clock::time_point lastPicture = Clock::now();
    Clock::time_point nextPicture = lastPicture;

    // Events are handled before each test, so a request to close ends the loop without another
    // frame.
    for (HandleEvents(); !isClosed; HandleEvents()) {
        if (isMinimised) {
            // With a null pointer SDL leaves the event in the queue for HandleEvents to fetch.
            // Resetting lastPicture keeps the nap from counting as time to catch up on.
            SDL_WaitEventTimeout(nullptr, minimisedNapMilliseconds);
            lastPicture = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        // The count may be 0, in which case the picture is drawn again without new logic.
        for (int frames = pacer.FramesFor(Seconds(now - lastPicture).count()); frames > 0; --frames)
            engine.RunFrame();
        startUp.Check();
        lastPicture = now;
        OfferKeyboard(Input::Instance().wantsTextInput);

        renderer.DrawFrame();
        window.Swap();
        // Measured before the sleep, so it covers logic, drawing and swap but no idle time.
        tally.Count(Seconds(Clock::now() - now).count());

        // Where the swap waits for a 60 Hz display, the deadline has passed and there is nothing to sleep.
        const auto period =
            std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / engine.targetFrameRate));
        // Counts from the last deadline, so that a sleep that overruns does not add up. With a
        // period of 20 ms and a deadline at 100, the next is 120; if it is already 130, that
        // becomes the deadline and the lost time is not made up.
        nextPicture = std::max(nextPicture + period, Clock::now());
        std::this_thread::sleep_until(nextPicture);
    }
    tally.Report();
    engine.Quit();
}

void MainLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            isClosed = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else if (std::optional<InputEvent> input = TranslateInput(event, metrics))
            Input::Instance().Push(std::move(*input));
    }
}

void MainLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    }
}

void MainLoop::SetMinimised(bool minimised) {
    // Several window events lead to the same state, so only a real change is passed on.
    if (minimised == isMinimised)
        return;
    isMinimised = minimised;
    // No frame runs meanwhile, so nothing else would end the music or a motor's drone.
    AudioMixer::Instance().SetPaused(minimised);
    engine.SetPaused(minimised);
}

// Points and pixels differ on a scaled display, where 1280 points may be 2560 pixels, so both are
// kept for translating input.
void MainLoop::MeasureWindow() {
    Vec2i points;
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    metrics = {.points = points, .pixels = window.PixelSize()};
    Input::Instance().screenSize = metrics.pixels;
}

void SetWindowIcon(GlWindow& window, const std::string& pictureKey) {
    const std::string file = "art/" + pictureKey + ".svg";
    const std::string svg = ReadAsset(file);
    // The stream reads from svg without copying it, so the string must outlive it.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, iconPixels, iconPixels);
    SDL_RWclose(source);
    if (!icon)
        throw AssetError(file + ": " + IMG_GetError());
    // SDL copies the picture, so the surface can be freed straight away.
    SDL_SetWindowIcon(window.Handle(), icon);
    SDL_FreeSurface(icon);
}

} // namespace engine
