/*
 * Starts the game: the constructor creates the shared services, passes their analytics events on,
 * registers assets and schedules the loading scene. That scene gets a function which builds the
 * main scene from the same services, so this object must outlive both.
 */
#include "scenes/game.h"

#include "app/loading_scene.h"
#include "engine/scene/asset_catalog.h"
#include "scenes/lobby/loading_screen.h"
#include "scenes/main_scene.h"
#include "scenes/services/application_services.h"
#include "scenes/tuning.h"
#include "scenes/world/league_backgrounds.h"
#include "scenes/world/levels.h"

namespace game {

Game::Game() : services(std::make_unique<ApplicationServices>()) {
    const auto relay = [this](const std::string& name, const AnalyticParams& params) {
        onAnalyticsEvent.Raise(name, params);
    };
    services->local.onAnalyticsEvent.Subscribe(*this, relay);
    SetUpPhysics();
    RegisterLevels(engine::AssetCatalog::Instance());
    RegisterLeagueBackgrounds(engine::AssetCatalog::Instance());
    engine::Stage::Instance().LoadSceneAsync([this](Node& root) { BuildLoadingScene(root); });
}

// Defined here because the header only declares ApplicationServices, and unique_ptr needs the
// complete type to delete it.
Game::~Game() = default;

void Game::BuildLoadingScene(Node& root) {
    const LoadingScreen screen = BuildLoadingScreen(root);
    root.Add<LoadingScene>(LoadingScene::Setup{
        .LoadingCanvas = screen.group,
        .loadImg = screen.loadImg,
        .consent = services->consent,
        .userIdLoader = services->userIdLoader,
        .mainScene = [this](Node& mainRoot) { BuildMainScene(mainRoot, *services); },
    });
}

} // namespace game
