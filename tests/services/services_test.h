#pragma once

#include "contracts/analytics.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

#include <fmt/core.h>

namespace test {

using Lines = std::vector<std::string>;

/// Notes each event as its name followed by its values.
struct EventLines : game::IAnalytic {
    void SendEvent(const std::string& name, const game::AnalyticParams& params) override {
        std::string& line = lines.emplace_back(name);
        for (const game::AnalyticParam& param : params)
            std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, param.value);
    }

    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

/// Presses buttons as a player would.
class ServicesTest : public EngineTest {
protected:
    static std::optional<engine::Vec2> PressPointOf(const std::string& nodeName) {
        for (const auto& button : engine::inspection::VisibleButtons())
            if (button.nodeName == nodeName && button.pressPoint)
                return button.pressPoint;
        return std::nullopt;
    }

    static bool CanTap(const std::string& nodeName) { return PressPointOf(nodeName).has_value(); }

    void Tap(const std::string& nodeName) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(nodeName); }, 1)) << nodeName;
        using engine::PointerEvent;
        const engine::Vec2 point = *PressPointOf(nodeName);
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up})
            engine::Input::Instance().Push(PointerEvent{.phase = phase, .position = point});
        RunFrames(2);
    }

    engine::Node& root = engine::SceneRoot();
    EventLines events;
};

} // namespace test
