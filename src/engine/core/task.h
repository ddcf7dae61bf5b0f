#pragma once

#include "engine/core/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void RethrowError() const {
        if (error)
            std::rethrow_exception(error);
    }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <typename T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() {
        RethrowError();
        return std::move(*result);
    }

    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() { RethrowError(); }
};

} // namespace detail

/// A coroutine that spans frames. It does nothing until it is awaited or given to `StartRoutine`; an
/// exception passes to whoever awaits it.
///
/// Take arguments by value and write no capturing coroutine lambdas: both would dangle. And g++ 12 destroys
/// braced temporaries and lambda captures inside a `co_await` expression twice, so name those that own
/// memory.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Task() {
        if (coroutine)
            coroutine.destroy();
    }

    bool await_ready() const { return coroutine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    T await_resume() { return coroutine.promise().TakeResult(); }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// What a routine can wait for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Game time: stands still while the time scale is 0.
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// A started task, for stopping it early.
class Routine {
public:
    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}

    bool IsRunning() const { return handle.IsAlive(); }
    void Stop();

private:
    Handle handle;
};

/// Runs the task up to its first wait, and from then on until it ends or `owner` is destroyed.
/// It keeps running while its owner is inactive.
Routine StartRoutine(const Object& owner, Task<> task);

} // namespace engine
