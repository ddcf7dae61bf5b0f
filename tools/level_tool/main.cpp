// Places the props and spawn points of level files and writes them back. See docs/levels.md.

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/platform/simulated_platform.h"
#include "engine/render/sprite_renderer.h"
#include "match/level/level.h"
#include "scenes/world/levels.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace game;
using Json = nlohmann::ordered_json;

constexpr float signClearance = 5.5f;
constexpr float goalClearance = 13;
/// Reaches across the joint of floor and roof, where a prop would stand inside the rock.
constexpr float clearanceBehindGoal = 17;

Json Rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

Json Rounded(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

// Clearance is wider behind a goal, seen from the kick-off. With the goal at x = 10 and the
// kick-off at 0, a prop at 25 gives 15 * -10 < 0, so it is behind and its distance of 15 is under
// 17: it is dropped. A prop at -5 is as far away but in front, where 13 is enough, so it stays.
bool HidesSomething(Vec2 prop, const LevelFile& file) {
    const auto nearSign = [&](const SignPlacement& sign) {
        return Distance(prop, sign.position) < signClearance;
    };
    const auto nearGoal = [&](const PitchSide& side) {
        const bool isBehind = Dot(prop - side.goal, file.pitch->kickOff - side.goal) < 0;
        return Distance(prop, side.goal) < (isBehind ? clearanceBehindGoal : goalClearance);
    };
    return std::ranges::any_of(file.signs, nearSign) ||
           (file.pitch && std::ranges::any_of(file.pitch->sides, nearGoal));
}

// Writes down the props that the level generated, leaving out those that would cover a sign or
// goal. Angles become whole degrees, and only the x scale is kept, so a prop scaled unevenly would
// lose its y scale.
Json PropsOf(const LevelInfo& info, const LevelFile& file) {
    Json props = Json::array();
    for (const Ref<PropObject>& prop : info.props) {
        const Node& node = prop->GetNode();
        if (!HidesSomething(node.Position(), file))
            props.push_back({{"art", node.Get<engine::SpriteRenderer>()->picture.Key()},
                             {"at", Rounded(node.Position())},
                             {"angle", std::lround(node.Rotation())},
                             {"scale", Rounded(node.Scale().x)}});
    }
    return props;
}

/// One line for each key, and one for each island, prop or sign, so that a change makes a short diff.
std::string Formatted(const Json& level) {
    std::string text;
    for (const auto& [key, value] : level.items()) {
        text += fmt::format("{}\n  \"{}\": ", text.empty() ? "{" : ",", key);
        // Plain values, empty arrays and the spawn points stay on the key's own line.
        if (!value.is_array() || value.empty() || key == "spawnPoints") {
            text += value.dump();
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i)
            text += fmt::format("{}\n    {}", i == 0 ? "[" : ",", value[i].dump());
        text += "\n  ]";
    }
    return text + "\n}\n";
}

// Builds and generates the level in a simulated engine, then copies the results into the JSON
// parsed from the original text. Keys that are not replaced therefore keep their values and their
// order. The platform must be constructed before the engine that runs on it.
std::string Furnished(const std::string& text, const std::string& path, std::uint64_t seed) {
    engine::SimulatedPlatform::Options options;
    options.seed = seed;
    engine::SimulatedPlatform platform(options);
    engine::Engine runtime(platform);

    const LevelFile draft = ReadLevelDraft(engine::Data::Parse(text, path));
    Level& level = BuildLevel(engine::SceneRoot().AddChild("level"), draft);
    level.Generate();

    Json json = Json::parse(text);
    // Tutorials and levels with a pitch keep the spawn points their file already has; only their
    // props are replaced.
    if (!draft.tutorial && !draft.pitch) {
        json["spawnPoints"] = Json::array();
        for (const Vec2& point : level.Info().spawnPoints)
            json["spawnPoints"].push_back(Rounded(point));
    }
    json["props"] = PropsOf(level.Info(), draft);

    const std::string result = Formatted(json);
    // Never writes a file that the game would refuse.
    ReadLevelFile(engine::Data::Parse(result, path));
    return result;
}

// The file is read in full and the result is complete before it is opened for writing, which
// empties it. If Furnished throws, the level on disk stays unchanged. The flush makes a failed
// write show in the stream's state.
void FurnishFile(const std::string& path, std::uint64_t seed) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string result = Furnished(text.str(), path, seed);
    if (!(std::ofstream(path) << result << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    std::uint64_t seed = 1;
    CLI::App app("Places the props and spawn points of level files, in place.");
    app.add_option("files", paths, "Level files")->required()->check(CLI::ExistingFile);
    app.add_option("--seed", seed, "Another seed gives another arrangement of props");
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    // A file that fails is reported and the rest are still processed, but the exit status is then
    // 1. Every file gets a fresh platform with the same seed.
    for (const std::string& path : paths) {
        try {
            FurnishFile(path, seed);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = 1;
        }
    }
    return status;
}
