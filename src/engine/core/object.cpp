#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A slot's generation grows whenever its object goes, which is what ends all handles to it.
// Generations start at 1, so the empty handle is never alive.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

} // namespace

bool Handle::IsAlive() const {
    return generation != 0 && generations[index] == generation;
}

Object::Object() {
    if (freeSlots.empty()) {
        handle.index = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        handle.index = freeSlots.back();
        freeSlots.pop_back();
    }
    handle.generation = generations[handle.index];
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!handle.IsAlive())
        return;
    ++generations[handle.index];
    freeSlots.push_back(handle.index);
}

void ThrowNullRef() {
    throw std::logic_error("a Ref was used after its object had gone");
}

} // namespace engine
