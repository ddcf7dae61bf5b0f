#pragma once

#include "contracts/game_mode.h"
#include "shell/assets/local_asset_loader.h"

#include <memory>

namespace Mirthwell::Dll::Trov {
class Core;
}

namespace game {

class FieldManager;
class IAnalytic;
class IFireManager;
class LeagueManager;
class Level;

class ILevelFabric {
public:
    virtual ~ILevelFabric() = default;

    /// Loads a level and sets the match up on it; `lvlCount` is for analytics. Throws when either fails, and
    /// unloading then clears away whatever there is of them.
    virtual Task<> CreateLevelAsync(GameMode gameMode, int lvlCount) = 0;
    virtual void UnloadLastlevel() = 0;
};

struct LevelProviders {
    using Provider = std::unique_ptr<IAssetProvider<Level>>;

    static constexpr int battleLevelCount = 15;
    static constexpr int pitchesOfEachSize = 3;

    /// Of the levels that the game ships.
    static LevelProviders Standard();

    Provider tutorial;
    /// By a division's `levelCount`.
    std::vector<Provider> levelsProviders;
    std::vector<Provider> footballLevelProviderSmall;
    std::vector<Provider> footballLevelProviderBig;
};

/// Picks the level for a mode and the player's rank, loads it, and hands it to the match director.
class LevelFabric : public ILevelFabric {
public:
    struct Services {
        IFireManager& fireManager;
        LeagueManager& leagueManager;
        FieldManager& fieldManager;
        IAnalytic& analytic;
        Mirthwell::Dll::Trov::Core& digCore;
    };

    explicit LevelFabric(const Services& services, LevelProviders providers = LevelProviders::Standard())
        : services(services), providers(std::move(providers)) {}

    Task<> CreateLevelAsync(GameMode gameMode, int lvlCount) override;
    void UnloadLastlevel() override;

private:
    IAssetProvider<Level>& ChooseProvider(GameMode gameMode) const;

    Services services;
    LevelProviders providers;
    IAssetProvider<Level>* lastLoadedProvider = nullptr;
};

} // namespace game
