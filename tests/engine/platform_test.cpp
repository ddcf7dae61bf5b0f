/*
 * Checks the platform layer without opening a window: how many fixed frames a displayed picture
 * should run, how queued input turns into per-frame state, which errors abort the start-up, and
 * how a screen size is parsed. Time and events are fed in by hand.
 */
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/start_up_watch.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen_size.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const double hertz : {24.0, 50.0, 59.94, 75.0, 144.0, 360.0}) {
        FramePacer pacer;
        int frames = 0;
        // This is 100 seconds of pictures, so 6000 frames are due. At 144 Hz, for example, 14400
        // pictures share them, and many get none.
        for (int picture = 0; picture < std::lround(hertz * 100); ++picture)
            frames += pacer.FramesFor(1 / hertz);
        EXPECT_NEAR(frames, 6000, 1) << hertz;
    }
}

TEST(FramePacer, TimerNoiseAtSixtyHertzNeverJuddersWhateverThePhase) {
    RandomGenerator random(1);
    for (double phase = 0; phase < 1; phase += 0.05) {
        FramePacer pacer;
        pacer.FramesFor(phase / 60);
        int unevenPictures = 0;
        double lateness = 0;
        for (int picture = 0; picture < 600; ++picture) {
            // Subtracting the previous lateness makes the noise a wobble around an ideal timer. It
            // shifts single intervals by up to 4 ms but never adds up.
            const double previous = std::exchange(lateness, random.Float(-0.002f, 0.002f));
            unevenPictures += pacer.FramesFor(1.0 / 60 + lateness - previous) != 1;
        }
        EXPECT_LE(unevenPictures, 1) << phase;
    }
}

TEST(FramePacer, ForgetsAStall) {
    FramePacer pacer;
    // Thirty seconds would be 1800 frames. The pacer caps them at 5 and drops the rest, so the
    // next picture is back to one.
    EXPECT_EQ(pacer.FramesFor(30), 5);
    EXPECT_EQ(pacer.FramesFor(1.0 / 60), 1);
}

TEST(Input, ReleaseAllAlsoEndsPressesThatNoFrameHasSeen) {
    Input input;
    input.Push(KeyEvent{Key::D, true});
    input.Push(PointerEvent{.phase = PointerEvent::Phase::Down});
    // Pushed events take effect at BeginFrame. WentDown holds for that one frame, IsHeld until the
    // release.
    input.BeginFrame();
    EXPECT_EQ(input.Axes(), Vec2(1, 0));
    EXPECT_TRUE(input.WentDown(MouseButton::Left));
    input.BeginFrame();
    EXPECT_FALSE(input.WentDown(MouseButton::Left));
    EXPECT_TRUE(input.IsHeld(MouseButton::Left));

    input.Push(KeyEvent{Key::Up, true});
    input.Push(PointerEvent{.phase = PointerEvent::Phase::Down, .button = MouseButton::Right});
    // The second pair of presses is still queued here and must not surface in the next frame.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_EQ(input.Axes(), Vec2(0, 0));
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));
    EXPECT_FALSE(input.IsHeld(MouseButton::Right));
}

TEST(StartUp, FailsOnlyOnABrokenAssetBeforeItHasFinished) {
    const AssetError broken("data/match.json: the key \"solo\" is missing");
    {
        StartUpWatch watch;
        StartUpWatch::NoteEscaped(std::runtime_error("something else"));
        StartUpWatch::Finish();
        // Neither error counts: the first is no AssetError, and this one arrives after Finish.
        StartUpWatch::NoteEscaped(broken);
        EXPECT_NO_THROW(watch.Check());
    }
    StartUpWatch watch;
    // Guarded swallows the exception, yet the watch must have noted it so that Check can throw it.
    Log::Guarded("a step, provoked by the test", [&] { throw broken; });
    EXPECT_THROW(watch.Check(), AssetError);
}

TEST(ScreenSize, AcceptsOnlyTwoSensibleNumbers) {
    EXPECT_EQ(ParseScreenSize("2560x1080"), Vec2i(2560, 1080));
    for (const char* text :
         {"", "1280", "1280x", "1280*720", "1280x720p", "0x0", "-800x600", "99999999999x720"})
        EXPECT_THROW(ParseScreenSize(text), std::invalid_argument) << text;
}

} // namespace
} // namespace engine
