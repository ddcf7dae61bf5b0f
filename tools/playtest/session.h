#pragma once

#include "contracts/analytics.h"
#include "engine/core/event.h"
#include "engine/platform/simulated_platform.h"
#include "playtest/hands.h"
#include "playtest/tally.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace playtest {

/// One player's device: the game is launched on it any number of times, while its store, clock, network and
/// screen carry on. Time passes only when it is told to, as fast as the frames can be run.
class Session {
public:
    /// The options must name a data folder.
    Session(const engine::SimulatedPlatform::Options& options, engine::Vec2i screenSize);
    ~Session();

    void Launch();
    /// Ends the game in order.
    void Quit();
    /// Drops the game with no notice.
    void Kill();

    bool IsRunning() const { return running != nullptr; }
    /// Throws unless the game is running.
    void RequireRunning() const;
    engine::SimulatedPlatform& Platform() { return *platform; }
    Hands& GetHands();
    /// Only while the game is not running.
    void SetLocale(const std::string& locale);
    void Resize(engine::Vec2i size);
    /// While it is on, it plays every match. It stays on from one launch to the next.
    void SetAutopilot(bool on);

    /// Each of these throws once an exception has escaped in the game, or the `Watchdog` finds it stuck.
    void RunFrame();
    void Wait(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);

    /// Uses up the analytics events so far, up to and including the first of that name. False, and nothing is
    /// used up, when there is none.
    bool TakeEvent(const std::string& name);
    std::optional<std::string> ParamOfTakenEvent(const std::string& key) const;

    /// Each analytics event, as one line of JSON.
    engine::Event<const std::string&> onEventLine;
    /// For choices of the player's, which must not disturb the game's own dice.
    engine::RandomGenerator whims;
    /// What the last `note` line found.
    std::string noted;
    Tally tally;

private:
    struct RunningGame;
    struct SentEvent {
        std::string name;
        game::AnalyticParams params;
    };

    void ReopenPlatform();
    void FailOnEscapedException() const;

    engine::SimulatedPlatform::Options options;
    engine::Vec2i screenSize;
    int exceptionsBefore;
    bool isAutopilotOn = false;
    std::deque<SentEvent> untakenEvents;
    SentEvent takenEvent;
    std::unique_ptr<engine::SimulatedPlatform> platform;
    std::unique_ptr<RunningGame> running;
};

} // namespace playtest
