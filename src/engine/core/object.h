#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Names one `Object` by slot and generation, and knows when that object is gone.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Handle&) const = default;
};

/// The base of everything that can be held by `Ref` or can own a subscription, routine or tween.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Counts as gone from now on, although the memory is still there.
    void Expire();

private:
    Handle handle;
};

/// A pointer that turns null when its object is destroyed. `T` may be an interface of that object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object) {
        if constexpr (std::derived_from<U, Object>)
            handle = object ? object->GetHandle() : Handle{};
        else
            handle = object ? dynamic_cast<const Object&>(*object).GetHandle() : Handle{};
    }

    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    T* operator->() const { return &**this; }
    /// Throws when null, so that a missed check ends one step instead of the process.
    T& operator*() const;

    explicit operator bool() const { return handle.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    Handle handle;
};

[[noreturn]] void ThrowNullRef();

template <typename T>
T& Ref<T>::operator*() const {
    if (!handle.IsAlive())
        ThrowNullRef();
    return *pointer;
}

} // namespace engine
