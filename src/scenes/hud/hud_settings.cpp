/*
 * Turns the HUD's data file into one HudSettings value. Small readers each handle one shape of
 * entry and check its numbers, so the builders can use them without checks of their own.
 */
#include "scenes/hud/hud_settings.h"

#include "engine/core/data.h"
#include "scenes/shell/particle_data.h"

namespace game {
namespace {

using engine::Data;
using engine::Ease;

// Filled in by position: the order must stay that of BannerTiming's fields, or the two eases or
// the two times could change places without a compile error.
BannerTiming ReadBanner(const Data& data) {
    return {data["easeUp"].Enum<Ease>(), data["easeDown"].Enum<Ease>(), data["animTime"].Positive().Float(),
            data["delayTime"].Positive().Float()};
}

HudSettings::Motion ReadMotion(const Data& data) {
    return {data["animCurve"].Enum<Ease>(), data["animTime"].Positive().Float()};
}

HudSettings::Leaderboard ReadLeaderboard(const Data& data) {
    // One more than the seven rows that the leaderboard shows at once.
    constexpr int fewestRows = 8;
    return {data["maxPlayers"].Positive().Int(), data["placePerCup"].Positive().Int(),
            data["rows"].AtLeast(fewestRows).Int(), data["scrollTime"].Positive().Float()};
}

/// Each emitter once in every colour.
engine::ParticleSystemDef ReadConfetti(const Data& data, const std::string& kind) {
    engine::ParticleSystemDef confetti{.unscaledTime = true};
    for (engine::EmitterDef emitter : ReadParticleSystem(data[kind]).emitters) {
        for (const Color color : data["colors"].List(&Data::Colour)) {
            // The loop variable is a copy, repainted for each colour: 2 emitters and 3 colours
            // give 6 emitters. Both of its colours are overwritten, so those read with the emitter
            // do not count.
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
        .ammoSegments = data["ammoSegments"].Positive().Int(),
        .maxLogCount = data["killFeed"]["maxLogCount"].Positive().Int(),
        .logLifeTime = data["killFeed"]["lifeTime"].Positive().Float(),
        .reviveCountDown = data["reviveCountDown"].Positive().Float(),
        .winnerLines = ReadMotion(data["winner"]),
        .winnerGlowTime = data["winner"]["glowTime"].Positive().Float(),
        .resultsOpening = ReadMotion(data["results"]),
        .leaderboard = ReadLeaderboard(data["leaderboard"]),
        .confettiCannon = ReadConfetti(data["confetti"], "cannon"),
        .confettiRain = ReadConfetti(data["confetti"], "rain"),
        .rewardCoins = ReadParticleSystem(data["rewardCoins"]),
    };
}

} // namespace game
