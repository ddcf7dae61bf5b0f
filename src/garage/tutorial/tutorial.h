#pragma once

#include "contracts/common.h"

// The menu tutorial leads a new player through the lobby and the garage, one real button at a time.
namespace game {

enum class TutorialStep {
    StartBattleTutorial,
    GarageMenuTutorial,
    CanonMenuSelectTutorial,
    CanonUpgradeTutorial,
    CanonBackTutorial,
    BodyMenuSelectTutorial,
    BodyUpgradeTutorial,
    BodyBackTutorial,
    WheelMenuSelectTutorial,
    WheelUpgradeTutorial,
    /// The end. The explanation is a pop-up, which comes with the first promotion.
    LeagueExplanation,
};

constexpr int IndexOf(TutorialStep step) {
    return static_cast<int>(step);
}

class IAnalytic;
void ReportTutorialStep(IAnalytic& analytic, TutorialStep step);

class ITutorialController : public IOnDataLoaded {
public:
    /// Ignored unless that step is the current one.
    virtual void CompleteTutorial(int index) = 0;
    /// Hides the current step without completing it.
    virtual void DisposeTutorial() = 0;
    /// Shows the current step.
    virtual void InvokeTutorial() = 0;
    virtual void InvokeTutorial(int index) = 0;
};

struct TutorialUiInfo {
    /// The layer above the fade.
    Node& ObjectParent;
    Node& Hand;
    std::function<void(int index)> CompleteTutorial;
    std::function<void(int index)> InvokeTutorialIndex;
};

class ITutorialListener {
public:
    virtual ~ITutorialListener() = default;

    virtual void Init(const TutorialUiInfo& info) = 0;
    /// Whether this listener shows that step. `maxTutorial` is the highest step ever reached.
    virtual bool InvokeTutorial(int index, int maxTutorial) = 0;
    virtual void Dispose() = 0;
};

} // namespace game
