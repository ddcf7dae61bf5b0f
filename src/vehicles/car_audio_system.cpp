/*
 * Turns what a vehicle reports into single or looping sounds, by way of the callbacks that
 * Subscribe hands out.
 */
#include "vehicles/car_audio_system.h"

namespace game {

CarSoundEvents CarAudioSystem::Subscribe() {
    // The callbacks capture this object, so they must not be called once it is gone. With a
    // limiter of 0.5, a turn of 0.5 still counts as standing still.
    return {
        .OnStartCar = [this](bool isStart) { OnStartCar(isStart); },
        .ListenCarMove = [this](bool isMoving) { PlayLoopSound(CarSound::Ride, isMoving); },
        .OnGetDamage = [this](bool isDead) { OnGetDamage(isDead); },
        .onFire = [this](bool fired) { Play(fired ? CarSound::Fire : CarSound::NoAmmo); },
        .OnDrown = [this] { Play(CarSound::WaterSplash); },
        .onCanonRotate =
            [this](float turn) { PlayLoopSound(CarSound::RotateCanon, turn > canonRotateLimiter); },
    };
}

void CarAudioSystem::OnReset() {
    for (CarSound sound : LoopSounds)
        GetSound(sound).Stop();
}

void CarAudioSystem::OnStartCar(bool isStart) {
    Play(CarSound::Start_Engine, isStart);
    Play(CarSound::StopEngine, !isStart);
}

void CarAudioSystem::OnGetDamage(bool isDead) {
    if (isDead)
        Log::Info("DIEE");
    Play(isDead ? CarSound::Die : CarSound::GetDamage);
}

} // namespace game
