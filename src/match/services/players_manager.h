#pragma once

#include "contracts/weapons.h"

namespace game {

class IVehicleFabric;
struct GlobalStats;

/// Keeps the bots from all ganging up on the player.
class IPlayerAimManager {
public:
    virtual ~IPlayerAimManager() = default;

    /// Once a frame: notes which bots aim at the player.
    virtual void TrackPlayerAimbots() = 0;
    /// Whether the bot is one of them already, or there is room for one more.
    virtual bool CanTargetPlayer(const Vehicle& veh) const = 0;
};

class IDebugPlayerManager {
public:
    virtual ~IDebugPlayerManager() = default;
    virtual void KillAllBots() = 0;
};

/// The vehicles of the match.
class IPLayerManager : public IPlayerAimManager, public IDebugPlayerManager {
public:
    /// Begins a match's lists with the player's vehicle.
    virtual void CreateMainPlayer(IGameMode& gameMode) = 0;
    virtual void StartPlayerMoves(bool val) = 0;
    /// `dynamicBotsCount` is the bot's number, from 1.
    virtual void CreateBot(int dynamicBotsCount, IGameMode& gameMode, bool tutorialBot) = 0;
    /// Resets the player's vehicle and destroys all others.
    virtual void DoReset() = 0;

    /// Whether the vehicle is on the field.
    virtual bool ContainsPlayerCollection(const Vehicle& veh) const = 0;
    virtual void RemoveVehicleField(const Vehicle& veh) = 0;
    virtual void AddPlayerField(Vehicle& veh) = 0;

    virtual Vehicle& Player() const = 0;
    virtual const VehicleList& FieldPlayers() const = 0;
};

class PlayersManager : public IPLayerManager {
public:
    /// Shares the field list with the damage handler.
    PlayersManager(Vehicle& player, IVehicleFabric& vehicleFabric, IDamageHandler& damageHandler,
                   const GlobalStats& globalStats);

    void CreateMainPlayer(IGameMode& gameMode) override;
    void StartPlayerMoves(bool val) override;
    void CreateBot(int dynamicBotsCount, IGameMode& gameMode, bool tutorialBot) override;
    void DoReset() override;

    bool ContainsPlayerCollection(const Vehicle& veh) const override;
    void RemoveVehicleField(const Vehicle& veh) override;
    void AddPlayerField(Vehicle& veh) override;

    Vehicle& Player() const override { return player; }
    const VehicleList& FieldPlayers() const override { return fieldPlayers; }

    void TrackPlayerAimbots() override;
    bool CanTargetPlayer(const Vehicle& veh) const override;
    void KillAllBots() override;

private:
    Vehicle& player;
    IVehicleFabric& vehicleFabric;
    const GlobalStats& globalStats;

    /// Every vehicle of the match, the dead too.
    VehicleList playersCollection;
    VehicleList fieldPlayers;
    VehicleList botsWithPlayerTarget;
};

bool Contains(const VehicleList& vehicles, const Vehicle& veh);

} // namespace game
