/*
 * Carries a vehicle through a level: `Init` stores its services, `OnLevelInit` renews its stats
 * and records, the frame methods drive the controller, and damage or water leads through `Die` to
 * a possible `Revive`. The stat records are shared with the controller and the panel, so whoever
 * replaces a record instead of writing into it has to hand out the new pointer. `Init` must come
 * before whatever uses `services`, and the controller must be set before a level starts.
 */
#include "vehicles/vehicle.h"

#include "contracts/bots.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "shell/effects/fx_pool.h"
#include "terrain/islands/ground.h"
#include "vehicles/buffs/vehicle_buff_controller.h"
#include "vehicles/car_audio_system.h"
#include "vehicles/controller.h"
#include "vehicles/skills/shield_mono.h"
#include "vehicles/skills/skill_battle_controller.h"

#include <algorithm>

namespace game {

Vehicle::Vehicle(const VehicleRig& rig, Controller* controller)
    : isPlayer(rig.isPlayer), customizer(rig.customizer), shieldMono(rig.shieldMono), controller(controller),
      playerInfo(std::make_shared<PlayerInfo>()), rig(rig) {
    playerInfo->isPlayer = isPlayer;
    playerInfo->ignoreCols = rig.colliders;
}

void Vehicle::Init(const VehicleServices& given) {
    services = std::make_unique<const VehicleServices>(given);
    customizer.Init(services->getRandomPart, services->upgradePart, [this] { CreateStats(); });
    if (rig.audioSystem)
        carSoundEvents = std::make_shared<CarSoundEvents>(rig.audioSystem->Subscribe());
    playerInfo->colorSet = customizer.colorSet;
    if (controller)
        controller->Init(*this, *services);
}

Ground* Vehicle::GetGround() const {
    return controller->ground.Get();
}

// Setting up for a level

void Vehicle::OnLevelInit(Vec2 startPoint, Node& water) {
    // Done before `CreateStats`, so that the stats are read from the bot's new parts.
    if (!isPlayer)
        customizer.SetupRandomPartsToBot();
    services->invulController.IgnoreDamage = false;
    lastDamageInitiator = nullptr;
    CreateStats();

    // Shots and kill-feed lines of the last level keep the record that they have.
    playerInfo = std::make_shared<PlayerInfo>(*playerInfo);
    SetColor(customizer.colorSet);
    controller->OnLevelInit(playerInfo, startPoint, water, currentStats);
    // Built last, because it holds the stats and the player record that were made anew above.
    uiPlayerInfo = std::make_shared<UIPlayerInfo>(UIPlayerInfo{&GetNode(), playerInfo, currentStats, stats});
}

void Vehicle::OnLevelInit(Vec2 startPoint, Node& water, const std::string& nickname, const std::string& id) {
    playerInfo->nickname = nickname;
    playerInfo->id = id;
    OnLevelInit(startPoint, water);
}

void Vehicle::SetUpDifficult(int dif, const LeagueBotSetup& setup) {
    // Maximum and current values grow alike: at 20 percent, 100 hp becomes 120 in both. A second
    // call on the same records compounds to 144, while `CreateStats` starts a bot afresh from its
    // parts.
    if (!isPlayer)
        for (Stats* record : {stats.get(), currentStats.get()}) {
            record->hp += record->hp * setup.increaseStatsProcent / 100;
            record->dmg += record->dmg * setup.increaseStatsProcent / 100;
        }
    controller->SetBotsSetups(dif, setup);
}

void Vehicle::SetTutorialState() {
    if (isPlayer)
        return;
    controller->SetTutorialBot();
    // Only the current value drops; the maximum stays, and a revive would restore it.
    currentStats->hp = 1;
}

void Vehicle::SetTeam(TeamType team, const ColorSet& colors) {
    playerInfo->teamType = team;
    SetColor(colors);
}

void Vehicle::SetColor(const ColorSet& colors) {
    controller->SetColor(colors);
    playerInfo->colorSet = colors;
    customizer.ChangeColor(colors);
}

void Vehicle::SetDebugFastReload(bool val) {
    controller->SetDebugFastReload(val);
}

// Stats

Stats Vehicle::PartStats() const {
    using enum StatType;
    return {.hp = customizer.GetStat(Health),
            .dmg = customizer.GetStat(Damage),
            .speed = customizer.GetStat(Speed),
            .bulletCapacity = customizer.GetStat(BulletCapacity),
            .fireDistance = customizer.GetStat(FireDistance),
            .reloadSpeed = customizer.GetStat(ReloadSpeed),
            .crit_chance = customizer.GetStat(CritChance),
            .crit_damage = customizer.GetStat(CritDMG)};
}

void Vehicle::CreateStats() {
    services->skillBattleController.OnReset();
    // Once the player has records they are updated in place, so those who hold the pointers see
    // the new values. A bot gets new records each time.
    if (isPlayer && stats) {
        Log::Info("UPDATE STATS");
        UpdateStats();
        return;
    }
    if (isPlayer)
        Log::Info("CREATE STATS");
    stats = std::make_shared<Stats>(PartStats());
    currentStats = std::make_shared<Stats>(*stats);
}

void Vehicle::UpdateStats() {
    using enum StatType;
    const IUpgradeTreeStatManager& tree = services->upgradeTreeStatManager;
    Stats total = PartStats();
    // Tree bonuses to hp, damage, distance and reload are fractions of the part stats, while the
    // crit bonuses are simply added: 200 hp with a bonus of 0.15 gives 230, and a crit chance of
    // 0.05 with 0.02 gives 0.07.
    total.hp *= 1 + tree.GetStat(Health);
    total.dmg *= 1 + tree.GetStat(Damage);
    total.fireDistance *= 1 + tree.GetStat(FireDistance);
    total.reloadSpeed *= 1 + tree.GetStat(ReloadSpeed);
    total.crit_chance += tree.GetStat(CritChance);
    total.crit_damage += tree.GetStat(CritDMG);
    if (services->boostStatManager)
        total.bulletCapacity += services->boostStatManager->GetStat(BulletCapacity);

    *stats = *currentStats = total;
    controller->UpdateStats(currentStats);
    // There is no panel record before the first level has started.
    if (uiPlayerInfo)
        uiPlayerInfo->UpdatePlayerInfo(currentStats, stats);
}

// Damage and death

void Vehicle::SetDestroyGroundRadius(PlayerInfoPtr initiator) {
    drownAfterhit = true;
    lastDamageInitiator = std::move(initiator);
}

bool Vehicle::GetDamageExplosion(PlayerInfoPtr initiator, Vec2 knockback, float damage) {
    if (services->invulController.IgnoreDamage)
        return false;
    // Recorded before the damage is dealt, because a fatal hit runs `onDie` inside `GetDamage`,
    // and the shooter has to be known by then.
    SetDestroyGroundRadius(std::move(initiator));
    // In football the killed are back at once, far from this blast.
    const bool wasKilled = GetDamage(damage);
    if (!wasKilled && !isDead)
        controller->OnExplosion(knockback);
    return isDead;
}

bool Vehicle::GetDamage(float damage) {
    // Only a hit that hurts opens the window, so a harmless blast does not prolong it. `Update`
    // runs it down, and only while the vehicle is listening.
    const bool hurts = damage > 0 && curInvulTime <= 0;
    if (!hurts)
        return false;
    curInvulTime = rig.invulTime;
    // Clamped at zero, which counts as fatal: 45 damage to 30 hp leaves 0, not -15.
    currentStats->hp = std::max(currentStats->hp - damage, 0.f);

    const bool isFatal = currentStats->hp <= 0;
    if (carSoundEvents)
        carSoundEvents->OnGetDamage(isFatal);
    if (isFatal)
        Die(true);
    else
        onDamage.Raise();
    return isFatal;
}

void Vehicle::ApplyBuff(IBuff& buff) {
    if (services->buffController)
        services->buffController->AddBuff(buff);
}

void Vehicle::Heal(float amount) {
    // Stops at the maximum: 25 added to 90 of 100 hp gives 100.
    if (amount > 0)
        currentStats->hp = std::min(stats->hp, currentStats->hp + amount);
}

void Vehicle::Die(bool rocketDien) {
    // A vehicle dies once per life. Later calls end here, so the wreck and the callback are not
    // repeated until `OnReset` clears the flag.
    if (isDead)
        return;
    StopLoopSounds();
    customizer.RotateWheels(0, false);
    isDrown = !rocketDien;
    // The flags are set before `onDie` runs, because that callback may revive the vehicle, and the
    // reset must have the last word on them.
    isDead = true;

    if (rocketDien) {
        // Only a rocket death clears this. After a drowning it still tells `onDie` whether a hit
        // came before.
        drownAfterhit = false;
        AutoDestractableParticle& wreck = services->callbacks.getFx(FXType::PlayerDie);
        wreck.GetNode().SetPosition(Position());
        wreck.PlayFX();
        EnableCar(false);
    } else if (carSoundEvents) {
        carSoundEvents->OnDrown();
    }
    controller->OnDie();
    services->callbacks.onDie(*this);
}

void Vehicle::Drown() {
    Die(false);
    controller->Drown();
}

void Vehicle::CheckDrown() {
    if (services->callbacks.getWaterHeight(Position().y) < 0)
        Drown();
}

void Vehicle::Revive(Vec2 spawnPoint) {
    // Comes first, because it clears `isListening`, which is set again below, and switches the
    // body and colliders back on before the controller gets the spawn point.
    OnReset();
    GetNode().SetActive(true);
    currentStats->hp = stats->hp;
    isListening = true;
    controller->OnRevive(spawnPoint);
}

void Vehicle::OnReset() {
    services->invulController.IgnoreDamage = false;
    EnableCar(true);
    services->skillBattleController.OnReset();
    StopLoopSounds();
    drownAfterhit = isDrown = isDead = isListening = false;
    controller->OnReset();
}

void Vehicle::OnLand() {
    // Landing ends the shooter's claim to a later drowning. A dead vehicle, or one not yet
    // listening, keeps the mark.
    if (isListening && !isDead)
        drownAfterhit = false;
}

void Vehicle::EnableCar(bool val) {
    for (const Ref<engine::Collider>& collider : rig.colliders)
        collider->SetEnabled(val);
    rig.rb.SetEnabled(val);
    rig.container.SetActive(val);
}

void Vehicle::StopLoopSounds() {
    if (rig.audioSystem)
        rig.audioSystem->OnReset();
}

bool Vehicle::TargetIsPlayer() const {
    return !isPlayer && !isDead && controller->TargetIsPlayer();
}

bool Vehicle::IsForceAimPlayer() const {
    return !isPlayer && controller->IsForceAimPlayer();
}

// The frame

void Vehicle::FixedUpdate() {
    if (!isDead)
        controller->FixedMove(isListening);
}

void Vehicle::Update() {
    if (isDead)
        return;
    controller->UpdateMove(isListening);
    customizer.RotateWheels(controller->direction, GetGround() != nullptr);
    // Until it listens, the vehicle still gets its controller and wheel updates, but its hit
    // window does not run down and water does not kill it.
    if (!isListening)
        return;
    if (curInvulTime > 0)
        curInvulTime -= Time::Delta();
    CheckDrown();
}

void Vehicle::LateUpdate() {
    if (!isDead)
        controller->LateUpdateMove();
}

} // namespace game
