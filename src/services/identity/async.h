#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"

#include <memory>
#include <stdexcept>

namespace Velmora::Common {

/// A deadline on the wall clock.
class Timer {
public:
    explicit Timer(engine::Ticks duration) { Initialize(duration); }

    void Initialize(engine::Ticks duration);
    bool IsWorking() const;

private:
    engine::DateTime threshold;
};

} // namespace Velmora::Common

namespace Velmora::Common::Async {

/// Tells a waiting operation that it is no longer wanted. An empty token never does.
class CancellationToken {
public:
    bool IsCancellationRequested() const { return isCancelled && isCancelled(); }

private:
    friend class CancellationSource;

    std::function<bool()> isCancelled;
};

/// Cancels its tokens when told to, when it is destroyed, and when the token that it is linked to is
/// cancelled.
class CancellationSource {
public:
    explicit CancellationSource(CancellationToken linked = {})
        : linked(std::make_shared<CancellationToken>(std::move(linked))) {}

    CancellationToken Token() const;
    void Cancel() { linked.reset(); }

private:
    std::shared_ptr<CancellationToken> linked;
};

struct OperationCanceledException : std::exception {};
struct TaskCanceledException : OperationCanceledException {};

namespace Tasks {

struct WaitResult {
    bool timedOut = false;
    bool cancelled = false;

    bool operator==(const WaitResult&) const = default;
};

/// Asks `waiter` at once and then every frame, for as long as it says true. The time-out is on the wall
/// clock.
engine::Task<WaitResult> WaitWhileOrTimeout(std::function<bool()> waiter, engine::Ticks timeout,
                                            CancellationToken token);

} // namespace Tasks
} // namespace Velmora::Common::Async
