/*
 * Two ways to get the application id onto a text field: one awaits the result of the request, the
 * other ignores it and shows what the Completed event brings. Both share the options and the
 * display code of the base.
 */
#include "services/demos/identity_test_drives.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Velmora::Application::Identity::TestDrive {

Options TestDriveBase::RequestOptions() const {
    using namespace std::chrono_literals;
    // Two retries make three attempts at most. The token is cancelled when the component is
    // destroyed, as `lifetime` goes with it.
    return {.Timeout = 5s, .Token = lifetime.Token(), .RetryInterval = 3s, .RetryAttempts = 2};
}

void TestDriveBase::Show(const IdResult& result) {
    if (result.IsSuccess())
        engine::Log::Info("Application Id : {}", result.Result());
    else
        engine::Log::Error("{}", result.Message());
    output.SetText(result.IsSuccess() ? result.Result() : result.Message());
}

void TestDriveAsync::Start() {
    engine::StartRoutine(*this, Request());
}

engine::Task<> TestDriveAsync::Request() {
    const Options options = RequestOptions();
    const IdResult result = co_await identity.RequestAsync(options);
    Show(result);
}

void TestDriveSync::Start() {
    // Subscribed before the request starts, so that even an immediate answer is heard.
    identity.Completed.Subscribe(*this, &TestDriveSync::Show);
    engine::StartRoutine(*this, Request());
}

engine::Task<> TestDriveSync::Request() {
    const Options options = RequestOptions();
    co_await identity.RequestAsync(options);
}

} // namespace Velmora::Application::Identity::TestDrive
