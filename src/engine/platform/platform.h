#pragma once

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/single_instance.h"
#include "engine/platform/preferences.h"

#include <string>

namespace engine {

enum class Reachability { NotReachable, MobileData, LocalNetwork };

/// Everything that comes from outside the game, behind one object, so that the same seed and the same input
/// give the same game. `DesktopPlatform` is the real one; `SimulatedPlatform` serves tests and playtests.
class Platform : public SingleInstance<Platform> {
public:
    virtual ~Platform() = default;

    virtual Preferences& Store() = 0;
    virtual RandomGenerator& Generator() = 0;
    /// Where the store, the log and other files of the user's live; empty when nothing may be written.
    virtual std::string DataFolder() const = 0;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    /// Such as "pt_BR" or "de"; empty when the system does not say.
    virtual std::string Locale() const = 0;
    virtual Reachability NetworkReachability() const = 0;

    virtual void OpenLink(const std::string& url) = 0;

    /// Whether `PlayHaptic` can tell strengths apart; `Vibrate` is the plain buzz.
    virtual bool HasAdvancedHaptics() const = 0;
    virtual void PlayHaptic(float amplitude, float seconds) = 0;
    virtual void Vibrate() = 0;

    /// Called by the engine as each logic frame begins.
    virtual void BeginFrame() {}
};

/// The application's version, such as "1.0.0".
std::string Version();

} // namespace engine
