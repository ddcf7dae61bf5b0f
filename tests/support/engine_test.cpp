/*
 * Drives the engine under test frame by frame and compares the exceptions that escaped meanwhile
 * with the number expected.
 */
#include "support/engine_test.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <cmath>

namespace test {
namespace {

// Rounds, because a quotient just below a whole number would otherwise lose a frame.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / engine::Time::step));
}

} // namespace

EngineTest::EngineTest() : exceptionsBefore(engine::Log::EscapedExceptionCount()) {}

EngineTest::~EngineTest() {
    EXPECT_EQ(engine::Log::EscapedExceptionCount() - exceptionsBefore, expectedExceptions)
        << "escaped exceptions";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        runtime.RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is also checked after the last frame, and once even when the limit is zero.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        runtime.RunFrame();
    }
    return true;
}

} // namespace test
