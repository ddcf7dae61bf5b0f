/*
 * Polls reachability in an endless routine and raises an event only on a change.
 */
#include "services/connectivity/internet_connetction.h"

#include "engine/platform/platform.h"

namespace game {

void InternetConnetction::Init() {
    engine::StartRoutine(*this, Monitor());
}

Task<> InternetConnetction::Monitor() {
    constexpr float pollSeconds = 1;
    for (;;) {
        const bool reachable =
            engine::Platform::Instance().NetworkReachability() != engine::Reachability::NotReachable;
        // The new value is stored before listeners run; a first poll without a network raises
        // nothing, as the flag starts false.
        if (std::exchange(isHasConnection, reachable) != reachable)
            OnChangeInternetAvailability.Raise();
        co_await engine::WaitRealSeconds(pollSeconds);
    }
}

} // namespace game
