/*
 * Checks how requests for an application identity end, using a provider whose answer each test
 * scripts. Await starts a request as a routine and runs frames until Keep has stored its result,
 * so a test reads like blocking code although timeouts and retries pass in simulated time. The
 * locally made user id, waits without a frame and the comparison of results are covered as well.
 */
#include "engine/ui/kit.h"
#include "scenes/services/application_services.h"
#include "services/demos/identity_test_drives.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace Velmora::Application::Identity;
using namespace Velmora::Common;
using namespace Velmora::Common::Async;

// Counts the call before answering, so an answer can depend on its own number. The default answer
// does nothing, which leaves the request to its timeout.
struct ScriptedProvider : IAppIdProvider {
    void GetAppId(AppSetIdCallback callback) override {
        ++calls;
        answer(callback);
    }

    std::function<void(const AppSetIdCallback&)> answer = [](const AppSetIdCallback&) {};
    int calls = 0;
};

// Carries the value of a finished task out of its coroutine. The result is held by reference and
// must outlive the routine.
template <typename T>
Task<> Keep(Task<T> task, std::optional<T>& result) {
    result = co_await task;
}

class IdentityTest : public test::EngineTest {
protected:
    template <typename T>
    T Await(Task<T> task) {
        std::optional<T> result;
        StartRoutine(owner, Keep(std::move(task), result));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 30));
        // Throws if the task has not finished within the 30 s above.
        return result.value();
    }

    /// The message of a request that makes one attempt.
    std::string Failure(CancellationToken token = {}) {
        // A negative number of retries still makes one attempt. The heading is cut off at the
        // first bracket, leaving for example "(1) Null".
        const std::string message =
            Await(identity.RequestAsync({.Token = token, .RetryAttempts = -3})).Message();
        return message.substr(message.find('('));
    }

    ScriptedProvider provider;
    ApplicationIdentity identity{provider};
};

TEST_F(IdentityTest, LocalIdIsMadeOnce) {
    const auto idOfOneRun = [this] {
        // The services end with each call, so the second run can know the id only from the store.
        ApplicationServices services;
        StartRoutine(owner, services.userIdLoader.LoadId());
        RunFrames(3);
        return services.userIdLoader.userId;
    };
    const std::string id = idOfOneRun();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(idOfOneRun(), id);
}

TEST_F(IdentityTest, SilentProviderTimesOutTwiceAlsoWhileTheGameIsPaused) {
    Time::SetScale(0);
    EXPECT_EQ(Await(identity.RequestAsync({})),
              IdResult("", false,
                       "[ApplicationIdentity]: Failed to request application identity after 2 attempts:\n"
                       "\n(1) Timeout (5s)\n(2) Timeout (5s)"));
    // Two timeouts of 5 s make up 10 of the 20 s. The rest is waiting outside them, which must run
    // on real time too, as the time scale is 0.
    EXPECT_NEAR(Time::RealElapsed(), 20, 0.1);
}

TEST_F(IdentityTest, EveryFailureBecomesAResult) {
    CancellationSource source;
    provider.answer = [&](auto&) { source.Cancel(); };
    EXPECT_EQ(Failure(source.Token()), "(1) Operation cancelled");
    provider.answer = [](auto& callback) { callback.onError(std::nullopt); };
    EXPECT_EQ(Failure(), "(1) Null");
    provider.answer = [](auto&) { throw TaskCanceledException(); };
    EXPECT_EQ(Failure(), "(1) TaskCanceledException");
    provider.answer = [](auto&) { throw std::runtime_error("broken"); };
    EXPECT_EQ(Failure(), "(1) Unexpected exception: broken");
    // Four requests made four calls, so none of them was retried.
    EXPECT_EQ(provider.calls, 4);
}

TEST_F(IdentityTest, TestDrivesShowTheIdAfterARetry) {
    // Odd calls fail and even ones succeed with their number. The first drive thus uses calls 1
    // and 2 and shows 2, the second uses 3 and 4 and shows 4.
    provider.answer = [this](auto& callback) {
        provider.calls % 2 ? callback.onError("busy") : callback.onSuccess(std::to_string(provider.calls));
    };
    Node& screen = engine::kit::Screen(engine::SceneRoot(), "demo", 0);
    engine::Text& output = engine::kit::Label(screen, {});
    screen.Add<TestDrive::TestDriveAsync>(identity, output);
    RunSeconds(3.2f);
    EXPECT_EQ(output.GetText(), "2");
    screen.Add<TestDrive::TestDriveSync>(identity, output);
    RunSeconds(3.2f);
    EXPECT_EQ(output.GetText(), "4");
}

TEST_F(IdentityTest, WaitsThatAreOverTakeNoFrame) {
    EXPECT_EQ(Await(Tasks::WaitWhileOrTimeout([] { return false; }, 1s, {})), Tasks::WaitResult{});
    EXPECT_EQ(Await(Tasks::WaitWhileOrTimeout(nullptr, 0s, {})), Tasks::WaitResult{.timedOut = true});
    // Both waits were over when they started, one by its condition and one by its zero timeout, so
    // no frame was needed.
    EXPECT_EQ(Time::Frame(), 0);
}

TEST(OperationResultTest, ComparesByTypeAndValue) {
    const OperationResult<> plain = OperationResult<>::Success();
    const OperationResult<int> seven(7, true, "");
    EXPECT_TRUE(plain == OperationResult<>(true, ""));
    // The success flag and the message are equal here. The differing result types alone make the
    // two unequal.
    EXPECT_FALSE(plain == seven);
    EXPECT_FALSE(seven == OperationResult<int>(8, true, ""));
    EXPECT_EQ(plain.ToString(), "IsSuccess: True, Message: ");
    EXPECT_EQ(seven.ToString(), "OperationResult { IsSuccess = True, Message = , Result = 7 }");
}

} // namespace
} // namespace game
