#pragma once

#include "engine/scene/component.h"
#include "garage/tutorial/tutorial.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
}

namespace game {

/// Shows its steps by lifting one real button above the fade and pointing the hand at it. A press does the
/// button's own job, completes the step and shows the next.
class ButtonTutorial : public engine::Component, public ITutorialListener {
public:
    /// The hand takes the position and the rotation of `handPose`. No layout group may place the button.
    ButtonTutorial(engine::Button& button, Node& handPose, std::vector<TutorialStep> steps)
        : button(button), handPose(handPose), tutorialIndexes(std::move(steps)) {}

    void Init(const TutorialUiInfo& uiInfo) override;
    bool InvokeTutorial(int index, int maxTutorial) override;
    void Dispose() override;
    void LateUpdate() override;

protected:
    virtual void OnPressed(int index);
    virtual int NextIndex(int index) const { return index + 1; }

    engine::Button& button;
    std::optional<TutorialUiInfo> info;
    /// Where the button belongs.
    Node* parent = nullptr;
    /// The step on show, if any.
    std::optional<int> tutorialIndex;

private:
    void FollowLayout();

    Node& handPose;
    std::vector<TutorialStep> tutorialIndexes;
    int siblingIndex = 0;
};

/// Its step is completed by the end of the match, not by the press.
class TutorialBattle : public ButtonTutorial {
public:
    TutorialBattle(engine::Button& battleButton, Node& handPose)
        : ButtonTutorial(battleButton, handPose, {TutorialStep::StartBattleTutorial}) {}

private:
    void OnPressed(int) override {}
};

/// Leads into the garage, and there to the first part that the player has not dealt with yet.
class GarageTutorial : public ButtonTutorial {
public:
    GarageTutorial(engine::Button& button, Node& handPose)
        : ButtonTutorial(button, handPose, {TutorialStep::GarageMenuTutorial}) {}

    bool InvokeTutorial(int index, int maxTutorial) override;

private:
    int NextIndex(int) const override { return indexToCall; }

    int indexToCall = 0;
};

/// Passes over its step when the upgrade is not to be had for gold, or the player would be stuck.
class UpgradeGarageTutorial : public ButtonTutorial {
public:
    using ButtonTutorial::ButtonTutorial;

    void LateUpdate() override;
};

using CarPartGarageTutorial = ButtonTutorial;
using BackGarageTutorial = ButtonTutorial;

} // namespace game
