/*
 * Loads the numbers that tune the game and sets up the physics world. The stats and the gravity
 * come from separate sections of one file, which is asked for anew by each loader. SetUpPhysics
 * uses LoadGravity for the pull, then switches off every pair of layers and switches on just those
 * in the table above it. Whether two layers collide is therefore decided in that table alone.
 */
#include "scenes/tuning.h"

#include "engine/core/data.h"

namespace game {
namespace {

constexpr auto tuningFile = "data/tuning.json";

/// No other two layers meet.
constexpr std::pair<int, int> meetingLayers[] = {
    {layers::vehicle, layers::standard},
    {layers::vehicle, layers::ground},
    {layers::vehicle, layers::vehicle},
    {layers::vehicle, layers::dangerZone},
    {layers::vehicle, layers::ball},

    {layers::playerRocket, layers::standard},
    {layers::playerRocket, layers::water},
    {layers::playerRocket, layers::vehicle},
    {layers::playerRocket, layers::ball},
    {layers::playerRocket, layers::botRocket},

    {layers::botRocket, layers::standard},
    {layers::botRocket, layers::water},
    {layers::botRocket, layers::vehicle},
    {layers::botRocket, layers::ball},

    // A rocket meets the ground with this smaller collider alone.
    {layers::groundHitter, layers::ground},

    {layers::ball, layers::standard},
    {layers::ball, layers::ground},
    {layers::ball, layers::goal},

    {layers::standard, layers::standard},
    {layers::standard, layers::ground},
};

} // namespace

// Each field is read from the key of the same name, so a new stat needs a line here as well as an
// entry in the file.
GlobalStats LoadGlobalStats() {
    const engine::Data data = engine::Data::Load(tuningFile)["globalStats"];
    return {
        .longShotDistance = data["longShotDistance"].Float(),
        .detectorArrowMinDistance = data["detectorArrowMinDistance"].Float(),
        .searchGroundDistance = data["searchGroundDistance"].Float(),
        .raycastDistance = data["raycastDistance"].Float(),
        .magneteMinRadius = data["magneteMinRadius"].Float(),
        .magneteMaxRadius = data["magneteMaxRadius"].Float(),
        .distanceOffset = data["distanceOffset"].Float(),
        .smooth = data["smooth"].Float(),
        .rotateSmooth = data["rotateSmooth"].Float(),
        .jumpForce = data["jumpForce"].Float(),
        .explosionJumpForce = data["explosionJumpForce"].Float(),
        .fireSpeed = data["fireSpeed"].Float(),
        .bulletRadius = data["bulletRadius"].Float(),
        .digRadius = data["digRadius"].Float(),
        .tankCollissionDigRadius = data["tankCollissionDigRadius"].Float(),
        .forcePlayerAimDistance = data["forcePlayerAimDistance"].Float(),
        .forcePlayerAimVehCount = data["forcePlayerAimVehCount"].Float(),
        .groupToPlayerDistance = data["groupToPlayerDistance"].Float(),
        .groupToPlayerDistanceMax = data["groupToPlayerDistanceMax"].Float(),
    };
}

// The file gives gravity as a positive strength and the sign is turned here: 20 becomes {0, -20},
// which pulls down.
Vec2 LoadGravity() {
    return {0, -engine::Data::Load(tuningFile)["gravity"].Float()};
}

void SetUpPhysics() {
    // This counts on playerRocket being the layer with the highest number. If a layer is added
    // above it, that one has to take its place here, or its pairs are not switched off below and
    // keep whatever the engine starts with.
    constexpr int layerCount = layers::playerRocket + 1;
    engine::Physics& physics = engine::Physics::Instance();
    physics.SetGravity(LoadGravity());
    // Starting `b` at `a` visits each pair once, including a layer with itself. For three layers
    // that makes six calls instead of nine.
    for (int a = 0; a < layerCount; ++a)
        for (int b = a; b < layerCount; ++b)
            physics.SetLayersCollide(a, b, false);
    // This has to follow the loop above, which would otherwise switch these pairs off again.
    for (const auto& [a, b] : meetingLayers)
        physics.SetLayersCollide(a, b, true);
}

} // namespace game
