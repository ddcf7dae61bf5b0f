/*
 * Keeps one list of components per step and frees destroyed objects in batches. A component that
 * still waits for its Start is kept out of the later steps' lists until Run reaches it. Delist
 * blanks slots instead of erasing them, and Run compacts a list before walking it, so indices hold
 * during a pass.
 */
#include "engine/scene/stage.h"

#include "engine/core/log.h"

#include <typeinfo>

namespace engine {
namespace {

constexpr int start = static_cast<int>(Step::Start);
// Indexed by the value of Step, so the order must match the enum.
constexpr std::array stepMethods{&Component::Start, &Component::FixedUpdate, &Component::Update,
                                 &Component::LateUpdate};

} // namespace

Stage::Stage() : root(std::make_unique<Node>("Scene")) {}

Stage::~Stage() {
    Sweep();
    root.reset();
}

void Stage::SwitchScene() {
    if (!nextScene)
        return;
    root->Destroy();
    // Destroy has handed the old root to the sweep.
    static_cast<void>(root.release());
    root = std::make_unique<Node>("Scene");
    Sweep();
    // The exchange empties nextScene before the builder runs, so a load requested by the builder
    // is kept for the next switch.
    std::exchange(nextScene, nullptr)(*root);
}

void Stage::Run(Step step) {
    const int index = static_cast<int>(step);
    Compact(index);
    const std::vector<Component*>& slots = stepLists[index].slots;

    // What a Start creates is started in the same pass; in other steps a newcomer waits for the next frame.
    const std::size_t countAtBeginning = slots.size();
    for (std::size_t i = 0; i < (index == start ? slots.size() : countAtBeginning); ++i) {
        Component* component = slots[i];
        if (!component)
            continue;
        if (index == start) {
            // Listed anew before its Start runs: with the flag cleared, Enlist now gives it a slot
            // in each other step that it wants.
            Delist(*component);
            component->wantedSteps[start] = false;
            Enlist(*component);
        }
        Log::Guarded(typeid(*component).name(), [&] { (component->*stepMethods[index])(); });
    }
}

void Stage::Sweep() {
    // Freeing an object may add more, so each batch is moved out first.
    while (!destroyed.empty())
        for (std::unique_ptr<Object>& object : std::exchange(destroyed, {}))
            object.reset();
}

void Stage::Enlist(Component& component) {
    const int stepsDue = component.wantedSteps[start] ? start + 1 : stepCount;
    for (int step = 0; step < stepsDue; ++step) {
        if (!component.wantedSteps[step])
            continue;
        component.stepSlots[step] = static_cast<int>(stepLists[step].slots.size());
        stepLists[step].slots.push_back(&component);
    }
}

void Stage::Delist(Component& component) {
    for (int step = 0; step < stepCount; ++step) {
        if (component.stepSlots[step] < 0)
            continue;
        stepLists[step].slots[std::exchange(component.stepSlots[step], -1)] = nullptr;
        stepLists[step].hasGaps = true;
    }
}

void Stage::Compact(int step) {
    StepList& list = stepLists[step];
    if (!std::exchange(list.hasGaps, false))
        return;
    std::erase(list.slots, nullptr);
    // From {A, null, B}, B moves from slot 2 to 1 and must know it, or Delist would blank the
    // wrong slot.
    for (std::size_t i = 0; i < list.slots.size(); ++i)
        list.slots[i]->stepSlots[step] = static_cast<int>(i);
}

} // namespace engine
