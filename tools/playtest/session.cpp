/*
 * Drives the game frame by frame on a simulated device that outlives it. `Launch` builds a
 * `RunningGame` on the current platform and queues its analytics events, which `TakeEvent` later
 * draws from. Frames are run by `RunFrame`, on which launching, resizing and both kinds of waiting
 * rely. `Kill`, which `Quit` also goes through, destroys the game and then reopens the platform
 * with clock, random sequence and network state carried over.
 */
#include "playtest/session.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/watchdog.h"
#include "scenes/game.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace playtest {
namespace {

template <typename T>
std::string ToJson(const T& value) {
    // Bytes that are not valid UTF-8 are replaced; the library's default handler would throw.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An event `win` with the integer `level` 3 becomes {"event": "win", "params": {"level": 3}}.
std::string EventLine(const std::string& name, const game::AnalyticParams& params) {
    std::string members;
    for (const auto& [key, value] : params)
        members += fmt::format("{}{}: {}", members.empty() ? "" : ", ", ToJson(key),
                               std::visit([](const auto& held) { return ToJson(held); }, value));
    return fmt::format(R"({{"event": {}, "params": {{{}}}}})", ToJson(name), members);
}

} // namespace

// The order of the members matters: the watchdog's constructor subscribes to the engine, and the
// autopilot is given the hands. `game` is optional so that the screen size can be set before it is
// built.
struct Session::RunningGame : engine::Object {
    RunningGame(engine::Platform& platform, engine::Vec2i screenSize, engine::RandomGenerator& whims)
        : engine(platform), autopilot(hands, whims) {
        engine::Input::Instance().screenSize = screenSize;
        game.emplace();
    }

    engine::Engine engine;
    std::optional<game::Game> game;
    Hands hands;
    Autopilot autopilot;
    Watchdog watchdog;
};

// The whims start from the complement of the seed, so that they do not share the platform's.
// Exceptions counted before this session are not held against it.
Session::Session(const engine::SimulatedPlatform::Options& options, engine::Vec2i screenSize)
    : whims(~options.seed), options(options), screenSize(screenSize),
      exceptionsBefore(engine::Log::EscapedExceptionCount()),
      platform(std::make_unique<engine::SimulatedPlatform>(options)) {}

// Defaulted here because `unique_ptr` needs the complete `RunningGame` to delete it.
Session::~Session() = default;

void Session::Launch() {
    if (running)
        throw std::runtime_error("the game is already running");
    running = std::make_unique<RunningGame>(*platform, screenSize, whims);
    running->game->onAnalyticsEvent.Subscribe(
        *running, [this](const std::string& name, const game::AnalyticParams& params) {
            untakenEvents.push_back({name, params});
            onEventLine.Raise(EventLine(name, params));
        });
    RunFrame();
}

void Session::Quit() {
    RequireRunning();
    running->engine.Quit();
    Kill();
}

// The game goes before the platform it was built on. The check comes last, so that an exception
// escaping during teardown still counts.
void Session::Kill() {
    RequireRunning();
    running.reset();
    ReopenPlatform();
    FailOnEscapedException();
}

void Session::SetLocale(const std::string& locale) {
    if (running)
        throw std::runtime_error("the locale can be set only while the game is not running");
    options.locale = locale;
    ReopenPlatform();
}

// The store is opened anew, so that only what reached the file lives on.
void Session::ReopenPlatform() {
    options.startTime = platform->UtcNow();
    // Drawn from the old generator, so the new sequence differs but still follows from the first
    // seed.
    options.seed = platform->Generator().Next();
    const engine::Reachability reachability = platform->reachability;
    // Closed first; a plain assignment would build the new platform while the old one still
    // existed.
    platform.reset();
    platform = std::make_unique<engine::SimulatedPlatform>(options);
    platform->reachability = reachability;
}

void Session::RequireRunning() const {
    if (!running)
        throw std::runtime_error("the game is not running; launch it first");
}

Hands& Session::GetHands() {
    RequireRunning();
    return running->hands;
}

void Session::Resize(engine::Vec2i size) {
    screenSize = size;
    if (running) {
        engine::Input::Instance().screenSize = size;
        RunFrame();
    }
}

void Session::SetAutopilot(bool on) {
    if (std::exchange(isAutopilotOn, on) && !on && running)
        running->autopilot.LetGo();
}

void Session::RunFrame() {
    RequireRunning();
    // The autopilot acts before the engine's frame, so that its input is there for it.
    if (isAutopilotOn)
        running->autopilot.Act();
    running->engine.RunFrame();
    running->hands.LetGoOfLostSticks();
    FailOnEscapedException();
    running->watchdog.Look();
}

void Session::Wait(float seconds) {
    std::ignore = WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    RequireRunning();
    // The condition is tested before the first frame and after the last. With a step of 0.02, 0.1
    // seconds allow 5 frames and 6 tests.
    for (long framesLeft = std::lround(maxSeconds / engine::Time::step); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrame();
    }
    return true;
}

bool Session::TakeEvent(const std::string& name) {
    const auto found = std::ranges::find(untakenEvents, name, &SentEvent::name);
    if (found == untakenEvents.end())
        return false;
    // Copied before the erase destroys it. Taking b from a, b, a, c leaves a, c.
    takenEvent = *found;
    untakenEvents.erase(untakenEvents.begin(), found + 1);
    return true;
}

std::optional<std::string> Session::ParamOfTakenEvent(const std::string& key) const {
    for (const auto& [name, value] : takenEvent.params)
        if (name == key)
            return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return std::nullopt;
}

void Session::FailOnEscapedException() const {
    if (engine::Log::EscapedExceptionCount() != exceptionsBefore)
        throw std::runtime_error("an exception escaped in the game");
}

} // namespace playtest
