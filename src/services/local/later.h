#pragma once

#include "contracts/common.h"

namespace game {

/// Runs the action on the next frame, whatever the time scale, unless the owner is gone by then.
inline void Later(const engine::Object& owner, Action action) {
    constexpr auto run = [](Action action) -> Task<> {
        co_await engine::NextFrame();
        action();
    };
    engine::StartRoutine(owner, run(std::move(action)));
}

} // namespace game
