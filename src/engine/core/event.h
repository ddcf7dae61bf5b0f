#pragma once

#include "engine/core/object.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A function without arguments or result, such as a button's job.
using Action = std::function<void()>;

/// A synchronous multicast event. A raise calls, in order, the handlers that were there when it began; a
/// handler may subscribe, unsubscribe or destroy, even the event itself. A subscription ends with its owner.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Object& owner, Handler handler) {
        std::erase_if(subscriptions, [](const Subscription& s) { return !s.owner.IsAlive(); });
        subscriptions.push_back({owner.GetHandle(), std::move(handler)});
    }

    template <typename Owner, typename Class, typename Result, typename... Params>
    void Subscribe(Owner& owner, Result (Class::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Object& owner) {
        std::erase_if(subscriptions, [&](const Subscription& s) { return s.owner == owner.GetHandle(); });
    }

    void Clear() { subscriptions.clear(); }

    bool HasSubscribers() const {
        for (const Subscription& subscription : subscriptions)
            if (subscription.owner.IsAlive())
                return true;
        return false;
    }

    void Raise(Args... args) const {
        const std::vector<Subscription> snapshot = subscriptions;
        for (const Subscription& subscription : snapshot)
            if (subscription.owner.IsAlive())
                subscription.handler(args...);
    }

private:
    struct Subscription {
        Handle owner;
        Handler handler;
    };

    std::vector<Subscription> subscriptions;
};

/// A value whose subscribers hear it once when they subscribe, and then at every change.
template <typename T>
class Reactive {
public:
    explicit Reactive(T initial = {}) : value(std::move(initial)) {}

    const T& Value() const { return value; }

    void Set(T newValue) {
        if (newValue == value)
            return;
        value = std::move(newValue);
        changed.Raise(value);
    }

    void Subscribe(const Object& owner, std::function<void(const T&)> handler) {
        changed.Subscribe(owner, handler);
        handler(value);
    }

private:
    T value;
    Event<const T&> changed;
};

} // namespace engine
