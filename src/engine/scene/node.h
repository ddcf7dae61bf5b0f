#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One object of the scene tree: a name, a transform, components and children, both of which it owns.
/// The top of the tree is `SceneRoot()`.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node() override;

    std::string name;

    /// The collision layer of this node's colliders. A new child starts on layer 0.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // The tree

    Node& AddChild(std::string childName);
    Node* Parent() const { return parent; }
    const std::vector<Node*>& Children() const { return children; }
    /// The first descendant of that name, depth first, or null.
    Node* Find(std::string_view descendantName) const;
    /// Becomes the last child of `newParent`, keeping its local transform.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Takes the node and all below it out of the game. `Ref`s turn null and subscriptions, routines and
    /// tweens end at once; the memory goes at the end of the frame.
    void Destroy();

    // Components

    template <typename T, typename... Args>
    T& Add(Args&&... args);

    /// The first component that is a `T`, which may be an interface, or null.
    template <typename T>
    T* Get() const {
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    /// Every `T` on this node and below, parents before children.
    template <typename T>
    std::vector<T*> GetInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    const std::vector<Component*>& Components() const { return components; }

    // The transform, relative to the parent

    Vec2 LocalPosition() const { return position; }
    float LocalRotation() const { return rotation; }
    Vec2 LocalScale() const { return scale; }
    Node& SetLocalPosition(Vec2 value);
    Node& SetLocalRotation(float degrees);
    Node& SetLocalScale(Vec2 value);
    Node& SetLocalScale(float value) { return SetLocalScale({value, value}); }

    // The transform, in the world

    const Transform& LocalToWorld() const;
    Vec2 Position() const { return LocalToWorld().origin; }
    float Rotation() const;
    Vec2 Scale() const;
    Vec2 Right() const { return DirectionOf(Rotation()); }
    Vec2 Up() const { return DirectionOf(Rotation() + 90); }
    void SetPosition(Vec2 value);
    void SetRotation(float degrees);

private:
    friend class Component;
    friend class Stage;

    static inline Node* nodeUnderConstruction = nullptr;

    template <typename T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy)
            return;
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        for (const Node* child : children)
            child->Collect(found, includeInactive);
    }

    void Adopt(std::unique_ptr<Component> component, std::array<bool, stepCount> wantedSteps);
    void RefreshActive();
    void NotifyMoved();
    void NotifyDestroyed();
    void InvalidateTransform();

    // Owning, and raw so that walking the tree stays plain; ~Node and the stage's sweep delete them.
    std::vector<Node*> children;
    std::vector<Component*> components;
    Node* parent = nullptr;

    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    mutable Transform localToWorld;
    mutable bool transformIsStale = true;

    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
};

template <typename T, typename... Args>
T& Node::Add(Args&&... args) {
    // A step that T does not override still has the type of Component's own member.
    using Inherited = void (Component::*)();
    constexpr bool inheritsStart = requires {
        requires std::same_as<decltype(&T::Start), Inherited>;
    };
    constexpr bool inheritsFixed = requires {
        requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
    };
    constexpr bool inheritsUpdate = requires {
        requires std::same_as<decltype(&T::Update), Inherited>;
    };
    constexpr bool inheritsLate = requires {
        requires std::same_as<decltype(&T::LateUpdate), Inherited>;
    };

    nodeUnderConstruction = this;
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component),
          {!inheritsStart, !inheritsFixed, !inheritsUpdate, !inheritsLate});
    return *component;
}

/// The root of the current scene. Top-level objects are its children.
Node& SceneRoot();

} // namespace engine
