#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace engine {

/// Builds a whole scene under its root.
using SceneBuilder = std::function<void(Node& root)>;

/// Holds the current scene, calls its components' steps and frees what was destroyed.
class Stage : public SingleInstance<Stage> {
public:
    Stage();
    ~Stage();

    Node& Root() const { return *root; }

    /// Replaces the current scene at the beginning of the next frame. Nothing of the old scene survives.
    void LoadSceneAsync(SceneBuilder builder) { nextScene = std::move(builder); }

    /// Raised once a frame, after every `Update`.
    Event<> everyUpdate;

    // The frame's phases, for the engine.
    void SwitchScene();
    void Run(Step step);
    void Sweep();

private:
    friend class Component;
    friend class Node;

    /// Leaving a list only blanks the slot, so a step may switch components on and off as it likes.
    struct StepList {
        std::vector<Component*> slots;
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void Delist(Component& component);
    void Compact(int step);

    std::array<StepList, stepCount> stepLists;
    SceneBuilder nextScene;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Object>> destroyed;
};

} // namespace engine
