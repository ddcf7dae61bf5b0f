#pragma once

#include "contracts/common.h"
#include "shell/sound/local_audio_system.h"

namespace game {

enum class CarSound {
    Fire,
    Ride,
    Start_Engine,
    StopEngine,
    GetDamage,
    Die,
    RotateCanon,
    NoAmmo,
    WaterSplash
};

/// How a vehicle and its controller ask for sounds.
struct CarSoundEvents {
    std::function<void(bool isStart)> OnStartCar;
    std::function<void(bool isMoving)> ListenCarMove;
    std::function<void(bool isDead)> OnGetDamage;
    std::function<void(bool fired)> onFire;
    Action OnDrown;
    std::function<void(float deltaAngle)> onCanonRotate;
};

/// The sounds of one vehicle.
class CarAudioSystem : public LocalAudioSystem<CarSound> {
public:
    /// The gun is heard while it turns by more than `canonRotateLimiter` degrees a frame.
    CarAudioSystem(const Sounds& sounds, float canonRotateLimiter)
        : LocalAudioSystem(sounds), canonRotateLimiter(canonRotateLimiter) {}

    CarSoundEvents Subscribe();
    /// Stops the loops.
    void OnReset() override;

private:
    void Play(CarSound sound, bool val = true) { PlaySound(sound, val, false); }
    void OnStartCar(bool isStart);
    void OnGetDamage(bool isDead);

    float canonRotateLimiter;
};

} // namespace game
