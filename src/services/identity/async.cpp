/*
 * Waits frame by frame on a condition, until it ends, a deadline passes or a token is cancelled.
 */
#include "services/identity/async.h"

#include "engine/platform/platform.h"

namespace Velmora::Common {

void Timer::Initialize(engine::Ticks duration) {
    threshold = engine::Platform::Instance().UtcNow() + duration;
}

bool Timer::IsWorking() const {
    return engine::Platform::Instance().UtcNow() < threshold;
}

} // namespace Velmora::Common

namespace Velmora::Common::Async {

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    // The token holds only a weak pointer, so resetting or destroying the source's `linked` is
    // enough to cancel it. While the source lives, the outer token is asked.
    token.isCancelled = [source = std::weak_ptr(linked)] {
        const auto outer = source.lock();
        return !outer || outer->IsCancellationRequested();
    };
    return token;
}

engine::Task<Tasks::WaitResult> Tasks::WaitWhileOrTimeout(std::function<bool()> waiter, engine::Ticks timeout,
                                                          CancellationToken token) {
    if (token.IsCancellationRequested())
        co_return WaitResult{.cancelled = true};

    const Timer timer(timeout);
    while (timer.IsWorking()) {
        // The token is asked first, so `waiter` is not called once cancellation is seen.
        if (token.IsCancellationRequested() || !waiter())
            co_return WaitResult{.cancelled = token.IsCancellationRequested()};
        co_await engine::NextFrame();
    }
    // Both flags can be set, when the token was cancelled during the last frame.
    co_return WaitResult{.timedOut = true, .cancelled = token.IsCancellationRequested()};
}

} // namespace Velmora::Common::Async
