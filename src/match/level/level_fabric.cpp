/*
 * Chooses a level provider by game mode and by the player's league, loads the level and hands it
 * to the services of the match. Only the provider chosen last is remembered, so a level has to be
 * unloaded before the next one is created.
 */
#include "match/level/level_fabric.h"

#include "contracts/list_helpers.h"
#include "garage/leagues/league_manager.h"
#include "match/field_manager.h"
#include "match/level/level.h"
#include "shell/assets/asset_providers.h"
#include "terrain/polygon/core.h"

namespace game {
namespace {

constexpr int tutorialId = -1;
/// From this league on football is played on the big pitches.
constexpr int bigPitchLeague = 2;

// Numbers start at 0: the prefix "Football_" with a count of 3 gives "Football_0" to "Football_2".
std::vector<LevelProviders::Provider> Numbered(const std::string& prefix, int count) {
    std::vector<LevelProviders::Provider> providers;
    for (int i = 0; i < count; ++i)
        providers.push_back(std::make_unique<LoadingLevelProvider>(prefix + std::to_string(i)));
    return providers;
}

} // namespace

LevelProviders LevelProviders::Standard() {
    return {.tutorial = std::make_unique<LoadingLevelProvider>(tutorialId),
            .levelsProviders = Numbered("", battleLevelCount),
            .footballLevelProviderSmall = Numbered("Football_", pitchesOfEachSize),
            .footballLevelProviderBig = Numbered("Football_big_", pitchesOfEachSize)};
}

Task<> LevelFabric::CreateLevelAsync(GameMode gameMode, int lvlCount) {
    // The provider is stored before the wait, so that unloading can still reach it when the load
    // or a later step throws.
    lastLoadedProvider = &ChooseProvider(gameMode);
    Log::Info("load provider");
    const Ref<Level> level = co_await lastLoadedProvider->Load();
    // A null level stops here, before the start is reported or any service touches it.
    if (!level)
        throw std::runtime_error(fmt::format("there is no level for a {} match", NameOf(gameMode)));

    Log::Info("load provider2");
    services.analytic.SendEvent("level_start",
                                {{"level_number", lvlCount}, {"game_mode", std::string(NameOf(gameMode))}});
    services.fireManager.SetGroundHitColor(level->Info().groundparticleColor);
    services.fieldManager.OnLevelLoad(*level, gameMode);
    services.digCore.RefreashTerrains();
}

IAssetProvider<Level>& LevelFabric::ChooseProvider(GameMode gameMode) const {
    const LeagueManager& leagues = services.leagueManager;
    switch (gameMode) {
    case GameMode::TUTORIAL: return *providers.tutorial;
    case GameMode::FOOTBALL:
        // Leagues 0 and 1 draw a small pitch, league 2 and above a big one.
        if (leagues.PlayerRank().league < bigPitchLeague)
            return *ListExtensions::GetRandomElement(providers.footballLevelProviderSmall);
        return *ListExtensions::GetRandomElement(providers.footballLevelProviderBig);
    // All remaining modes share the battle levels. The standard set has 15, so the index must be 0
    // to 14; `at` throws on any other.
    default: return *providers.levelsProviders.at(leagues.GetLevelCount());
    }
}

// The exchange clears the pointer, so a second call, or one before any load, does nothing.
void LevelFabric::UnloadLastlevel() {
    if (IAssetProvider<Level>* provider = std::exchange(lastLoadedProvider, nullptr))
        provider->Unload();
}

} // namespace game
