/*
 * Gives service tests a recorder of analytics events and a way to press buttons by node name once
 * they can be reached.
 */
#pragma once

#include "contracts/analytics.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"
#include "support/tap.h"

#include <fmt/core.h>

namespace test {

using Lines = std::vector<std::string>;

/// Notes each event as its name followed by its values.
struct EventLines : game::IAnalytic {
    // An event rate_us with the values click_in_lobby and 5 becomes "rate_us click_in_lobby 5".
    void SendEvent(const std::string& name, const game::AnalyticParams& params) override {
        std::string& line = lines.emplace_back(name);
        for (const game::AnalyticParam& param : params)
            std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, param.value);
    }

    // Empties the record, so the next call returns just the later events.
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

/// Presses buttons as a player would.
class ServicesTest : public EngineTest {
protected:
    static bool CanTap(const std::string& nodeName) { return std::ranges::count(Pressable(), nodeName) > 0; }

    void Tap(const std::string& nodeName) {
        // A failure here leaves Tap but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return CanTap(nodeName); }, 1)) << nodeName;
        PressButton(nodeName);
        RunFrames(2);
    }

    engine::Node& root = engine::SceneRoot();
    EventLines events;
};

} // namespace test
