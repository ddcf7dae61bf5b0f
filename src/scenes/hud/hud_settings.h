#pragma once

#include "engine/render/particle_system.h"
#include "match/hud/banners.h"

namespace game {

/// The designer values of the in-battle panel and the end screens.
struct HudSettings {
    struct Motion {
        engine::Ease curve;
        float time;
    };
    struct Leaderboard {
        int maxPlayers;
        int placePerCup;
        int rows;
        float scrollTime;
    };

    BannerTiming startBanner;
    BannerTiming fragBanner;
    BannerTiming goalBanner;
    int ammoSegments;
    int maxLogCount;
    float logLifeTime;
    float reviveCountDown;
    Motion winnerLines;
    float winnerGlowTime;
    Motion resultsOpening;
    Leaderboard leaderboard;
    /// A cannon fires upward once; the rain goes on.
    engine::ParticleSystemDef confettiCannon;
    engine::ParticleSystemDef confettiRain;
    engine::ParticleSystemDef rewardCoins;
};

/// From assets/data/hud.json.
HudSettings LoadHudSettings();

} // namespace game
