#pragma once

#include "garage/tutorial/tutorial.h"

#include <vector>

namespace engine {
class CanvasGroup;
}

namespace game {

class Catalogue;
struct SaveDataCallbacks;

/// The tutorial's place in the scene: the fade, what lies above it, and the listeners below its node.
class TutorialFadeContainer : public engine::Component {
public:
    TutorialFadeContainer(Node& hand, engine::CanvasGroup& cgGroup, Node& objectParent)
        : hand(hand), cgGroup(cgGroup), ObjectParent(objectParent) {}

    std::vector<ITutorialListener*> GetTutorialListiners() const {
        return GetNode().GetInChildren<ITutorialListener>();
    }

    Node& hand;
    engine::CanvasGroup& cgGroup;
    Node& ObjectParent;
};

/// Keeps and saves the current step, and decides whether the tutorial goes on, resumes or is dropped.
class TutorialFadeController : public engine::Object, public ITutorialController {
public:
    /// `items` is the garage's catalogue.
    TutorialFadeController(IAnalytic& analytic, TutorialFadeContainer& container, const Catalogue& items,
                           SaveDataCallbacks& saveDataCallbacks);

    void OnDataLoaded() override;
    void CompleteTutorial(int index) override;
    void DisposeTutorial() override;
    void InvokeTutorial() override;
    void InvokeTutorial(int index) override;

private:
    bool CheckItemsUpgrade() const;
    void CheckLoadTutor();
    void CheckTutorialCount();
    void CheckResetTutorial();
    void Drop();

    IAnalytic& analytic;
    const Catalogue& items;
    SaveDataCallbacks& saveDataCallbacks;
    engine::CanvasGroup& cgGroup;
    std::vector<ITutorialListener*> listeners;
    ITutorialListener* curTutorial = nullptr;
    int tutorialIndex = 0;
    int maxTutorial = 0;
    bool tutorialEnded = false;
};

} // namespace game
