#pragma once

#include "engine/engine.h"
#include "engine/platform/simulated_platform.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// A running engine with an empty scene on a simulated platform. An escaped exception fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    engine::SimulatedPlatform platform;
    engine::Engine runtime{platform};
    /// For subscriptions, routines and tweens of the test itself.
    engine::Object owner;
    /// A test that provokes escaped exceptions says here how many.
    int expectedExceptions = 0;

private:
    int exceptionsBefore;
};

} // namespace test
