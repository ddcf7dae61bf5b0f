#pragma once

#include "app/scene_objects.h"
#include "contracts/match_results.h"

#include <optional>

namespace game {

class BattleBotSkillManager;
class CurrencyManager;
class DoubleFireController;
class FootballTargetGetter;
class IGameModeStarter;
class ILevelFabric;
class IPopupRequirements;
class ITargetGetter;
class ITutorialController;
class NameManager;
class SaveContainer;
class VehicleFabric;
struct GameModeServices;
struct PlayerCallbacks;
struct SaveDataCallbacks;
struct UiCallbacks;

/// The composition root. It builds and connects every manager by hand, in one fixed order (see
/// game_manager_init.cpp), and from then on moves the game between the lobby and its matches.
class GameManager : public engine::Component {
public:
    explicit GameManager(SceneObjects scene) : scene(std::move(scene)) {}
    ~GameManager() override;

    void Start() override;

    /// Behind a black screen: into a match of that mode, or out of the current one.
    void OnLoadTransition(bool toMenu, GameMode gameMode);
    /// Plays the last mode again, without a fade.
    void RestartLevel();

    /// Both start the loaded match at once.
    void StartMove();
    void OnPlayersLoaded() { StartMove(); }

    /// From `Start` on.
    CurrencyManager& Wallet() const { return managers.value().currencyManager; }

    const SceneObjects scene;

private:
    // What each stage of `Init` hands to the later ones.
    struct Shell;
    struct Garage;
    struct Weapons;
    struct Match;

    /// What is still needed after `Init`.
    struct Managers {
        IAnalytic& analytic;
        SaveDataCallbacks& saveData;
        CurrencyManager& currencyManager;
        NameManager& nameManager;
        ITutorialController& tutorialController;
        SaveContainer& saveContainer;
        IFireManager& fireManager;
        ILevelFabric& levelFabric;
        DoubleFireController& doubleFireController;
        UiCallbacks& uiCallbacks;
    };

    void Init();
    Shell InitShell();
    Garage InitGarage(const Shell& shell);
    Weapons InitWeapons(const Shell& shell);
    Match InitMatch(const Shell& shell, const Garage& garage, const Weapons& weapons);
    VehicleFabric& InitVehicleFabric(const Weapons& weapons, BattleBotSkillManager& botSkills,
                                     PlayerCallbacks& playerCallbacks, FootballTargetGetter& targetGetter);
    IGameModeStarter& InitMatchStarters(const Shell& shell, const Garage& garage);
    void InitCards(const Shell& shell);
    void InitGameModes(const GameModeServices& services, ITargetGetter& targetGetter);
    void InitLifecycleSaves();
    std::vector<IPopupRequirements*> GetIPopUps() const;

    /// Makes a plain object that lives as long as the composition root.
    template <typename T, typename... Args>
    T& Own(Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(object);
        return *object;
    }

    void ProceedInit();
    Task<> OnDataLoaded();
    /// False when the level failed to load.
    Task<bool> StartTutorialLevel();

    Task<> EnterMatch(GameMode gameMode);
    Task<> ReloadLevel();
    void LeaveMatch();
    /// A level that fails to load is logged, and answers false.
    Task<bool> LoadLevel(GameMode gameMode);
    void UnLoadLevel(bool dontPlayMusic);
    void OnReset();
    void OnGameOver(const MatchResultsPtr& mathResults, bool win);
    void CheckLoseOnMenu();

    std::vector<std::shared_ptr<void>> owned;
    std::optional<Managers> managers;

    GameMode lastGameMode = GameMode::SOLO;
    /// The saved level count when the current level was loaded.
    int lvlCount = 0;
    bool lastLoose = false;
};

} // namespace game
