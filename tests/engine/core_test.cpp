/*
 * Exercises events, reactive values, coroutine routines, tweens and parsed data. Subscriptions,
 * routines and tweens are tied to an owner object, and the fixture moves simulated time on by
 * whole frames, 60 to the second, so results can be stated as exact frame numbers.
 */
#include "engine/core/data.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CoreTest = test::EngineTest;

TEST_F(CoreTest, ARaiseCallsTheLivingHandlersThatWereThereWhenItBegan) {
    auto event = std::make_unique<Event<int>>();
    auto shortLived = std::make_unique<Object>();
    std::string heard;
    // This handler runs first and changes everything the raise depends on: it adds a handler,
    // destroys another handler's owner and destroys the event itself. Only the third handler is
    // both old enough and still alive, so just "7" is heard.
    event->Subscribe(owner, [&](int) {
        event->Subscribe(owner, [&](int) { heard += "newcomer "; });
        shortLived.reset();
        event.reset();
    });
    event->Subscribe(*shortLived, [&](int) { heard += "dead "; });
    event->Subscribe(owner, [&](int value) { heard += std::to_string(value); });
    event->Raise(7);
    EXPECT_EQ(heard, "7");
}

TEST_F(CoreTest, AReactiveValueTellsItsValueAndThenEachChange) {
    Reactive<std::string> name("a");
    std::string heard;
    name.Subscribe(owner, [&](const std::string& value) { heard += value; });
    // Setting an equal value is no change, so the "a" that is heard comes from subscribing.
    name.Set("a");
    name.Set("b");
    EXPECT_EQ(heard, "ab");
}

Task<std::int64_t> FrameAfter(Wait wait) {
    co_await wait;
    co_return Time::Frame();
}

// The result goes through a raw pointer, so the target must outlive the routine.
Task<> Record(Wait wait, std::int64_t* frame) {
    *frame = co_await FrameAfter(wait);
}

TEST_F(CoreTest, WaitsFollowTheirOwnClock) {
    std::int64_t next = 0, scaled = 0, real = 0;
    StartRoutine(owner, Record(NextFrame(), &next));
    StartRoutine(owner, Record(WaitSeconds(1), &scaled));
    StartRoutine(owner, Record(WaitRealSeconds(1), &real));
    // At scale 0 only the real clock runs, so the real wait ends in frame 60. The scaled one
    // starts counting after 100 frames and ends in frame 160.
    Time::SetScale(0);
    RunFrames(100);
    Time::SetScale(1);
    RunFrames(100);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(real, 60);
    EXPECT_EQ(scaled, 160);
}

TEST_F(CoreTest, RoutinesAndDelayedCallsEndWithTheirOwnerOrWhenStopped) {
    std::int64_t resumedIn = 0;
    auto match = std::make_unique<Object>();
    StartRoutine(*match, Record(EndOfFrame(), &resumedIn));
    DelayedCall(*match, 0.1f, [] { ADD_FAILURE(); });
    // The owner dies before a frame has run, so neither its routine nor its delayed call may fire
    // in the second that follows.
    match.reset();
    StartRoutine(owner, Record(NextFrame(), &resumedIn)).Stop();
    DelayedCall(owner, 0.1f, [] { ADD_FAILURE(); }).Kill();
    RunSeconds(1);
    EXPECT_EQ(resumedIn, 0);
}

TEST_F(CoreTest, ASequencePlaysItsTweensInTurnFromTheValueOfThatMoment) {
    float value = 0, joined = 0;
    std::string calls;
    const auto tweenTo = [&](float target) {
        // The start value is read through a getter when the tween's turn comes. Read at creation,
        // it would be 0 for both tweens, and the second would stand at 10 instead of 15 halfway
        // through.
        return TweenTo(
            owner, [&] { return value; }, target, 1, [&](float v) { value = v; });
    };
    const Tween sequence = Sequence(owner)
                               .Append(tweenTo(10))
                               .AppendCallback([&] { calls += "between "; })
                               .AppendInterval(1)
                               .Append(tweenTo(20))
                               .Join(TweenValue(owner, 0.f, 4, 2, [&](float v) { joined = v; }))
                               .OnComplete([&] { calls += "done"; })
                               .Unscaled();
    Time::SetScale(0);
    // The first tween takes second 0 to 1, the interval 1 to 2, and the second tween 2 to 3 with
    // the joined one beside it from 2 to 4. At 2.5 s that gives 10 + 10 / 2 = 15 and 4 * 0.5 / 2 =
    // 1.
    RunSeconds(2.5f);
    EXPECT_NEAR(value, 15, 1e-3);
    EXPECT_NEAR(joined, 1, 1e-3);
    RunSeconds(1.5f);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(calls, "between done");
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST(DataTest, ErrorsNameTheFileAndTheKey) {
    const Data data = Data::Parse(R"({"guns": [{"price": 1.5, "tint": "#12345g"}]})", "shop.json");
    // The nested value must remember its path from the root, since the errors below quote it in
    // full.
    const Data gun = data["guns"].Items()[0];
    const std::pair<Action, const char*> cases[] = {
        {[&] { gun["price"].Int(); }, "shop.json: .guns[0].price: expected a whole number"},
        {[&] { gun["tint"].Colour(); }, "shop.json: .guns[0].tint: expected #rrggbb or #rrggbbaa"},
        {[&] { data["wheels"]; }, "shop.json: the key \"wheels\" is missing"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            ADD_FAILURE() << "no error for " << message;
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace engine
