/*
 * Requests the id until an attempt succeeds or the attempts run out, collecting the failure
 * messages on the way. The final result is logged, raised as an event and then returned, so
 * listeners hear of it before the awaiting caller resumes.
 */
#include "services/identity/application_identity.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Velmora::Application::Identity {
namespace {

std::string Prefixed(const std::string& message) {
    return "[ApplicationIdentity]: " + message;
}

} // namespace

engine::Task<IdResult> ApplicationIdentity::RequestAsync(Options options) {
    const IdResult result = co_await RequestWithRetries(options);
    // A failure message already got its prefix in RequestWithRetries; a successful id is prefixed
    // for the log only.
    engine::Log::Info("{}", result.IsSuccess() ? Prefixed(result.Result()) : result.Message());
    Completed.Raise(result);
    co_return result;
}

engine::Task<IdResult> ApplicationIdentity::RequestWithRetries(Options options) {
    // A negative count is taken as 0, so there is at least one attempt; 2 retries give 3.
    const int attempts = std::max(0, options.RetryAttempts) + 1;
    std::string failures;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const IdResult result = co_await identity.RequestAsync(options.Token, options.Timeout);
        if (result.IsSuccess())
            co_return result;
        failures += fmt::format("\n({}) {}", attempt, result.Message());
        co_await engine::WaitRealSeconds(std::chrono::duration<float>(options.RetryInterval).count());
    }
    const std::string message =
        fmt::format("Failed to request application identity after {0} attempts:\n{1}", attempts, failures);
    co_return IdResult("", false, Prefixed(message));
}

} // namespace Velmora::Application::Identity
