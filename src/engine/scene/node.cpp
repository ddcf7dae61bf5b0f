/*
 * Runs the scene tree, in which changes to activity or transform travel down from the node where
 * they happen. Activity is settled at once from each parent's stored state, whereas world
 * transforms are only marked stale and worked out when read. Destruction switches a node off,
 * notifies everything below it and leaves the deletion to the stage, so that hooks still find the
 * objects in memory.
 */
#include "engine/scene/node.h"

#include "engine/scene/stage.h"

#include <algorithm>

namespace engine {
namespace {

/// Newest first, since later objects were given references to earlier ones.
template <typename T>
void DeleteBackwards(std::vector<T*>& owned) {
    while (!owned.empty()) {
        // Popped before `last` is deleted at the end of the pass, so the destructor no longer
        // finds the object in the list.
        const std::unique_ptr<T> last(owned.back());
        owned.pop_back();
    }
}

} // namespace

Node::~Node() {
    DeleteBackwards(children);
    DeleteBackwards(components);
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Node* Node::Find(std::string_view descendantName) const {
    for (Node* child : children)
        if (Node* found = child->name == descendantName ? child : child->Find(descendantName))
            return found;
    return nullptr;
}

void Node::SetParent(Node& newParent) {
    if (destroyed)
        return;
    for (const Node* above = &newParent; above; above = above->parent)
        if (above == this)
            throw std::logic_error("the node " + name + " cannot be put below itself");
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    InvalidateTransform();
    // Activity may change with the parent, so `OnEnable` or `OnDisable` comes before
    // `OnMovedInTree`.
    RefreshActive();
    NotifyMoved();
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin())
                  : 0;
}

void Node::SetSiblingIndex(int index) {
    if (destroyed || !parent)
        return;
    std::vector<Node*>& siblings = parent->children;
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyMoved();
}

void Node::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Node::Destroy() {
    if (std::exchange(destroyed, true))
        return;
    RefreshActive();
    NotifyDestroyed();
    if (parent)
        std::erase(parent->children, this);
    // Only the top node is handed over; those below stay in its lists and are deleted by ~Node.
    Stage::Instance().destroyed.emplace_back(this);
}

void Node::Adopt(std::unique_ptr<Component> component, std::array<bool, stepCount> wantedSteps) {
    Component& adopted = *components.emplace_back(component.release());
    adopted.wantedSteps = wantedSteps;
    // Only now can `OnEnable` run, since the constructor of the derived type has finished.
    adopted.constructed = true;
    adopted.RefreshActive();
}

// The loops below count, because OnEnable, OnDisable and OnDestroy may add to the lists.

void Node::RefreshActive() {
    const bool shouldBeActive = activeSelf && !destroyed && (!parent || parent->activeInHierarchy);
    if (activeInHierarchy == shouldBeActive)
        return;
    // Set before the loops, because components and children read it to work out their own state.
    activeInHierarchy = shouldBeActive;
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->RefreshActive();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->RefreshActive();
}

void Node::NotifyMoved() {
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnMovedInTree();
}

void Node::NotifyDestroyed() {
    destroyed = true;
    // A component whose `OnDestroy` destroys the node is still in the list and must not be called
    // twice.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (!std::exchange(components[i]->destroyed, true))
            components[i]->OnDestroy();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->NotifyDestroyed();
    // Expiry waits for the children's hooks, so that `Ref`s to this node still hold in their
    // `OnDestroy`.
    for (Component* component : components)
        component->Expire();
    Expire();
}

Node& Node::SetLocalPosition(Vec2 value) {
    position = value;
    InvalidateTransform();
    return *this;
}

Node& Node::SetLocalRotation(float degrees) {
    rotation = degrees;
    InvalidateTransform();
    return *this;
}

Node& Node::SetLocalScale(Vec2 value) {
    scale = value;
    InvalidateTransform();
    return *this;
}

const Transform& Node::LocalToWorld() const {
    if (std::exchange(transformIsStale, false)) {
        const Transform local = Transform::Of(position, rotation, scale);
        // Reading the parent's matrix refreshes any stale ancestors too, which the early return in
        // `InvalidateTransform` relies on.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

float Node::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

Vec2 Node::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

void Node::SetPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Apply(value) : value);
}

// The inverse of `Rotation`: below a parent at 30, a wanted 45 becomes a local 15.
void Node::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

void Node::InvalidateTransform() {
    // A stale node's descendants are stale already: refreshing any of them would have refreshed it.
    if (std::exchange(transformIsStale, true))
        return;
    for (Node* child : children)
        child->InvalidateTransform();
}

Node& SceneRoot() {
    return Stage::Instance().Root();
}

} // namespace engine
