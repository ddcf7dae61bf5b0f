#include "scenes/hud/hud_settings.h"

#include "engine/core/data.h"
#include "scenes/shell/particle_data.h"

namespace game {
namespace {

using engine::Data;
using engine::Ease;

float Seconds(const Data& data) {
    data.Require(data.Float() > 0, "a time must be above 0");
    return data.Float();
}

int Count(const Data& data, int least = 1) {
    data.Require(data.Int() >= least, fmt::format("must be at least {}", least));
    return data.Int();
}

BannerTiming ReadBanner(const Data& data) {
    return {data["easeUp"].Enum<Ease>(), data["easeDown"].Enum<Ease>(), Seconds(data["animTime"]),
            Seconds(data["delayTime"])};
}

HudSettings::Motion ReadMotion(const Data& data) {
    return {data["animCurve"].Enum<Ease>(), Seconds(data["animTime"])};
}

HudSettings::Leaderboard ReadLeaderboard(const Data& data) {
    constexpr int fewestRows = 8;
    return {Count(data["maxPlayers"]), Count(data["placePerCup"]), Count(data["rows"], fewestRows),
            Seconds(data["scrollTime"])};
}

/// Each emitter once in every colour.
engine::ParticleSystemDef ReadConfetti(const Data& data, const std::string& kind) {
    engine::ParticleSystemDef confetti{.unscaledTime = true};
    for (engine::EmitterDef emitter : ReadParticleSystem(data[kind]).emitters) {
        for (const Color color : data["colors"].List(&Data::Colour)) {
            emitter.color = emitter.endColor = color;
            confetti.emitters.push_back(emitter);
        }
    }
    return confetti;
}

} // namespace

HudSettings LoadHudSettings() {
    const Data data = Data::Load("data/hud.json");
    return {
        .startBanner = ReadBanner(data["banners"]["start"]),
        .fragBanner = ReadBanner(data["banners"]["frag"]),
        .goalBanner = ReadBanner(data["banners"]["goal"]),
        .ammoSegments = Count(data["ammoSegments"]),
        .maxLogCount = Count(data["killFeed"]["maxLogCount"]),
        .logLifeTime = Seconds(data["killFeed"]["lifeTime"]),
        .reviveCountDown = Seconds(data["reviveCountDown"]),
        .winnerLines = ReadMotion(data["winner"]),
        .winnerGlowTime = Seconds(data["winner"]["glowTime"]),
        .resultsOpening = ReadMotion(data["results"]),
        .leaderboard = ReadLeaderboard(data["leaderboard"]),
        .confettiCannon = ReadConfetti(data["confetti"], "cannon"),
        .confettiRain = ReadConfetti(data["confetti"], "rain"),
        .rewardCoins = ReadParticleSystem(data["rewardCoins"]),
    };
}

} // namespace game
