/*
 * Checks the running game for states that should not last, and throws when one does. `Look` runs
 * after a frame, finds the scene's parts if need be, and asks `Symptom` for a verdict on that
 * moment. A run of bad frames is counted in `framesAmiss`, which a good frame or a suspended one
 * sets back to zero.
 */
#include "playtest/watchdog.h"

#include "app/game_manager.h"
#include "app/screens/load_fader.h"
#include "app/screens/ui_manager.h"
#include "app/settings/setup_panel.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "match/hud/revive_panel.h"
#include "services/connectivity/internet_connection_canvas.h"
#include "vehicles/vehicle.h"

namespace playtest {
namespace {

using namespace game;

constexpr int graceFrames = 150;

template <typename T>
T* FindInScene() {
    const std::vector<T*> found = engine::SceneRoot().GetInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
}

} // namespace

Watchdog::Watchdog() {
    // An ad holds everything where it was.
    engine::Engine::Instance().onSuspendedFrame.Subscribe(*this, [this] { framesAmiss = 0; });
}

// The throw comes on the 151st bad frame in a row. One symptom giving way to another does not
// restart the count; the message is that of the last.
void Watchdog::Look() {
    const char* symptom = FindParts() ? Symptom() : nullptr;
    framesAmiss = symptom ? framesAmiss + 1 : 0;
    if (framesAmiss > graceFrames)
        throw std::runtime_error(symptom);
}

// The panels are looked up again together with the manager, so their plain pointers are as old as
// `manager`.
bool Watchdog::FindParts() {
    if (!manager && (manager = FindInScene<GameManager>())) {
        settings = FindInScene<SetupPanel>();
        reviveOffer = FindInScene<RevivePanel>();
        fader = FindInScene<LoadFader>();
    }
    return static_cast<bool>(manager);
}

const char* Watchdog::Symptom() const {
    const SceneObjects& scene = manager->scene;
    // Without a connection nothing counts as amiss, and the count starts over.
    if (!scene.internetConnectionCanvas.HaveConnection())
        return nullptr;

    const bool isPauseShown =
        settings->GetNode().IsActiveInHierarchy() || reviveOffer->GetNode().IsActiveInHierarchy();
    if (Time::Scale() == 0 && !isPauseShown)
        return "time stands still, and no panel that pauses it is up";
    if (fader->GetNode().Get<engine::CanvasGroup>()->blocksRaycasts)
        return "the fader does not lift";
    // One test covers both coordinates, as a NaN or an infinity in either spoils the sum.
    if (!std::isfinite(scene.Player.Position().x + scene.Player.Position().y))
        return "the player is nowhere";

    // From here on the match is on screen and time is moving.
    if (scene.uiManager.Screen() != GameScreen::Match || Time::Scale() == 0)
        return nullptr;
    if (isPauseShown)
        return "the match runs on behind a panel that should pause it";
    if (!engine::Input::Instance().multiTouchEnabled)
        return "the match takes only one finger";
    return nullptr;
}

} // namespace playtest
