/*
 * Works out whether a component is active, and tells the stage and the component itself when that
 * changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace engine {
namespace {

Node& Required(Node* node) {
    if (!node)
        throw std::logic_error("a component can only be made by Node::Add");
    return *node;
}

} // namespace

// Emptying the slot that `Node::Add` filled makes a component constructed any other way throw.
Component::Component() : node(Required(std::exchange(Node::nodeUnderConstruction, nullptr))) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActive();
}

void Component::Destroy() {
    if (std::exchange(destroyed, true))
        return;
    // With `destroyed` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
    RefreshActive();
    OnDestroy();
    Expire();
    std::erase(node.components, this);
    Stage::Instance().destroyed.emplace_back(this);
}

void Component::RefreshActive() {
    const bool shouldBeActive = constructed && enabled && !destroyed && node.IsActiveInHierarchy();
    if (active == shouldBeActive)
        return;
    // Stored before the hooks run, so that a nested refresh finds the state settled.
    active = shouldBeActive;
    if (active) {
        Stage::Instance().Enlist(*this);
        OnEnable();
    } else {
        Stage::Instance().Delist(*this);
        OnDisable();
    }
}

} // namespace engine
