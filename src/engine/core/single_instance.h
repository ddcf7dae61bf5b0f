#pragma once

#include <stdexcept>

namespace engine {

/// Makes the first living `T` reachable from anywhere. The destructor clears it, so that one process can
/// run game after game.
template <typename T>
class SingleInstance {
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// Null while there is none.
    static T* FindInstance() { return static_cast<T*>(instance); }

    static T& Instance() {
        if (!instance)
            throw std::logic_error(__PRETTY_FUNCTION__);
        return *FindInstance();
    }

protected:
    SingleInstance() {
        if (!instance)
            instance = this;
    }

    ~SingleInstance() {
        if (instance == this)
            instance = nullptr;
    }

private:
    static inline SingleInstance* instance = nullptr;
};

} // namespace engine
