#pragma once

#include "engine/core/object.h"

#include <array>

namespace engine {

class Node;

/// The calls that a component can receive from the frame, in the frame's order.
enum class Step { Start, FixedUpdate, Update, LateUpdate };
inline constexpr int stepCount = 4;

/// A piece of behaviour or looks on a node. Made by `Node::Add`, which lets the constructor use `GetNode()`.
/// A component is active while it is enabled and its node is active in the hierarchy; only active components
/// that override a step are visited for it.
class Component : public Object {
public:
    Component();

    Node& GetNode() const { return node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActive() const { return active; }

    /// Removes this component alone. `Ref`s turn null at once; the memory goes at the end of the frame.
    void Destroy();

    /// Once, at the beginning of the first frame in which the component is active, before its other steps.
    virtual void Start() {}
    /// Before each physics step; not while the time scale is 0.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// When its node gets another parent or another place among its siblings.
    virtual void OnMovedInTree() {}
    /// When it or its node is destroyed, while everything around it still stands. Not at shutdown.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Stage;

    void RefreshActive();

    Node& node;
    std::array<bool, stepCount> wantedSteps{};
    std::array<int, stepCount> stepSlots{-1, -1, -1, -1};
    bool enabled = true;
    bool constructed = false;
    bool active = false;
    bool destroyed = false;
};

} // namespace engine
