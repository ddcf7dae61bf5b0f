/*
 * Lifts a real button into the layer above the fade while its step is on show, and afterwards puts
 * it back under its old parent. Init has to come first, since it records that home and subscribes
 * to the press. A press completes the step and then asks for the one that NextIndex names.
 */
#include "garage/tutorial/tutorial_listeners.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace game {

void ButtonTutorial::Init(const TutorialUiInfo& uiInfo) {
    info.emplace(uiInfo);
    parent = button.GetNode().Parent();
    siblingIndex = button.GetNode().SiblingIndex();
    button.onClick.Subscribe(*this, [this] {
        if (tutorialIndex)
            OnPressed(*tutorialIndex);
    });
}

bool ButtonTutorial::InvokeTutorial(int index, int) {
    if (std::ranges::count(tutorialIndexes, static_cast<TutorialStep>(index)) == 0)
        return false;
    tutorialIndex = index;
    button.GetNode().SetParent(info->ObjectParent);
    FollowLayout();
    return true;
}

void ButtonTutorial::Dispose() {
    tutorialIndex.reset();
    button.GetNode().SetParent(*parent);
    // Only after the change of parent, as the index counts places among the old siblings.
    button.GetNode().SetSiblingIndex(siblingIndex);
}

void ButtonTutorial::LateUpdate() {
    if (tutorialIndex)
        FollowLayout();
}

void ButtonTutorial::OnPressed(int index) {
    // Completing the step disposes of it and clears tutorialIndex, so the next step is worked out
    // from the `index` passed by value.
    info->CompleteTutorial(index);
    info->InvokeTutorialIndex(NextIndex(index));
}

/// The top layer stands in for the button's parent, so that the button stays in place when the window is
/// resized.
void ButtonTutorial::FollowLayout() {
    const Rect home = engine::RectOf(*parent).WorldRect();
    engine::RectOf(info->ObjectParent).Place(engine::Anchor::Center, home.Center(), home.Size());
    engine::RectOf(info->Hand).SetWorldPosition(handPose.Position());
    info->Hand.SetRotation(handPose.Rotation());
}

bool GarageTutorial::InvokeTutorial(int index, int maxTutorial) {
    using enum TutorialStep;
    // A maxTutorial of 7 or more leads to the wheels (8), 4 to 6 to the body (5), and less to the
    // cannon (2).
    if (maxTutorial >= IndexOf(BodyBackTutorial))
        indexToCall = IndexOf(WheelMenuSelectTutorial);
    else if (maxTutorial >= IndexOf(CanonBackTutorial))
        indexToCall = IndexOf(BodyMenuSelectTutorial);
    else
        indexToCall = IndexOf(CanonMenuSelectTutorial);
    return ButtonTutorial::InvokeTutorial(index, maxTutorial);
}

void UpgradeGarageTutorial::LateUpdate() {
    // Not as the step is claimed: the press that claims it opens the part's page only afterwards.
    if (tutorialIndex && !(button.interactable && engine::TakesInput(*parent)))
        info->InvokeTutorialIndex(NextIndex(*tutorialIndex));
    ButtonTutorial::LateUpdate();
}

} // namespace game
