/*
 * Opens the loading canvas and starts the consent flow; its callback starts a coroutine that waits
 * for the user id before it requests the main scene.
 */
#include "app/loading_scene.h"

#include "contracts/canvas_group_helper.h"
#include "services/consent/user_consent_manager.h"
#include "services/identity/user_id_loader.h"

namespace game {

void LoadingScene::Start() {
    setup.loadImg.alpha = 0;
    CanvasGroupHelper::OpenCG(setup.LoadingCanvas, true);
    setup.consent.StartFlow([this] { StartRoutine(*this, OnAccept()); });
}

Task<> LoadingScene::OnAccept() {
    Log::Info("ACCEPT");
    co_await setup.userIdLoader.LoadId();
    engine::Stage::Instance().LoadSceneAsync(setup.mainScene);
}

} // namespace game
