/*
 * Keeps the number of the current tutorial step, saves it, and gives the step to the first
 * listener that claims it, with the fade open meanwhile. OnDataLoaded takes up the saved count,
 * drops the tutorial for a seasoned player and leads others back to the garage button. From then
 * on the listeners drive it through the callbacks from the constructor: CompleteTutorial saves the
 * next step, and InvokeTutorial shows one.
 */
#include "garage/tutorial/tutorial_fade_controller.h"

#include "contracts/canvas_group_helper.h"
#include "garage/shop/catalogue.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/parts/shop_item.h"

#include <algorithm>

namespace game {
namespace {

constexpr int garageIndex = IndexOf(TutorialStep::GarageMenuTutorial);
constexpr int lastTutorIndex = IndexOf(TutorialStep::LeagueExplanation);
// Steps are saved as bare numbers. A step added before the last one moves that number, and the
// build stops here until tutorialDone agrees.
static_assert(lastTutorIndex == GamePlaySaveCallbacks::tutorialDone);

// Whoever is past either of these has found their way without help.
constexpr int seasonedCups = 20;
constexpr int maxNoviceSessions = 1;

} // namespace

TutorialFadeController::TutorialFadeController(IAnalytic& analytic, TutorialFadeContainer& container,
                                               const Catalogue& items, SaveDataCallbacks& saveDataCallbacks)
    : analytic(analytic), items(items), saveDataCallbacks(saveDataCallbacks), cgGroup(container.cgGroup),
      listeners(container.GetTutorialListiners()) {
    // The callbacks capture `this`, so the controller has to outlive any press or update of its
    // listeners.
    const TutorialUiInfo info{.ObjectParent = container.ObjectParent,
                              .Hand = container.hand,
                              .CompleteTutorial = [this](int index) { CompleteTutorial(index); },
                              .InvokeTutorialIndex = [this](int index) { InvokeTutorial(index); }};
    for (ITutorialListener* listener : listeners)
        listener->Init(info);
    CanvasGroupHelper::OpenCG(cgGroup, false);
}

void TutorialFadeController::OnDataLoaded() {
    tutorialIndex = maxTutorial = saveDataCallbacks.gamePlaySaveCallbacks.TutorialCount();
    CheckLoadTutor();
    // Must run before the reset below, which would otherwise take a finished tutorial from 10 back
    // to 1.
    CheckTutorialCount();
    // With 6 saved, tutorialIndex becomes 1 while maxTutorial stays 6, from which the garage step
    // tells where to lead on.
    CheckResetTutorial();
}

void TutorialFadeController::CompleteTutorial(int index) {
    if (tutorialEnded || index != tutorialIndex)
        return;
    DisposeTutorial();
    ReportTutorialStep(analytic, static_cast<TutorialStep>(index));
    saveDataCallbacks.gamePlaySaveCallbacks.SetTutorialCount(++tutorialIndex);
    maxTutorial = std::max(maxTutorial, tutorialIndex);
    CheckTutorialCount();
}

void TutorialFadeController::DisposeTutorial() {
    if (curTutorial)
        std::exchange(curTutorial, nullptr)->Dispose();
    CanvasGroupHelper::OpenCG(cgGroup, false);
}

void TutorialFadeController::InvokeTutorial() {
    DisposeTutorial();
    // Not beyond the garage button: the later steps have the player upgrade parts, and a part at
    // level 2 would end the tutorial halfway.
    if (tutorialIndex <= garageIndex && CheckItemsUpgrade())
        Drop();
    CheckTutorialCount();
    if (tutorialEnded)
        return;
    for (ITutorialListener* listener : listeners) {
        if (listener->InvokeTutorial(tutorialIndex, maxTutorial)) {
            curTutorial = listener;
            CanvasGroupHelper::OpenCG(cgGroup, true);
            return;
        }
    }
}

void TutorialFadeController::InvokeTutorial(int index) {
    // Moves the current step without saving it or raising maxTutorial.
    tutorialIndex = index;
    // Passing over the last step ends the tutorial for good, as completing it does.
    if (index >= lastTutorIndex)
        Drop();
    InvokeTutorial();
}

bool TutorialFadeController::CheckItemsUpgrade() const {
    return std::ranges::any_of(items.CarItems(),
                               [](const CarItem* item) { return item->itemUpgradeData.level > 1; });
}

void TutorialFadeController::CheckLoadTutor() {
    if (saveDataCallbacks.leagueSaveCallbacks.MaxPlayerCups() >= seasonedCups ||
        saveDataCallbacks.gamePlaySaveCallbacks.SessionCount() > maxNoviceSessions || CheckItemsUpgrade())
        Drop();
}

void TutorialFadeController::CheckTutorialCount() {
    if (tutorialIndex >= lastTutorIndex)
        tutorialEnded = true;
}

/// A start opens on the lobby, so a player who left inside the garage is led back into it.
void TutorialFadeController::CheckResetTutorial() {
    if (!tutorialEnded && tutorialIndex > garageIndex)
        tutorialIndex = garageIndex;
}

void TutorialFadeController::Drop() {
    // Leaves tutorialEnded to CheckTutorialCount, which has to follow each drop.
    tutorialIndex = maxTutorial = lastTutorIndex;
    saveDataCallbacks.gamePlaySaveCallbacks.SetTutorialCount(lastTutorIndex);
}

} // namespace game
