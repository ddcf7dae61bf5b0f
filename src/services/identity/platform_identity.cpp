/*
 * Turns a callback-style id lookup into an awaitable result, in two layers. AndroidIdentity resets
 * its result, hands the provider a pair of callbacks and polls until one of them has filled that
 * result or the wait ends. PlatformIdentity gives each call its own cancellation source and turns
 * exceptions into failed results.
 */
#include "services/identity/platform_identity.h"

namespace Velmora::Application::Identity {

using namespace Common::Async;

engine::Task<IdResult> AndroidIdentity::RequestAsync(CancellationToken token, engine::Ticks timeout) {
    // Has to come before GetAppId: an old answer would end the wait at once, and a reset
    // afterwards could wipe a new one.
    result = {"", false, ""};
    provider.GetAppId(MakeCallback());

    // Two empty strings stand for no answer yet.
    const std::function isUnanswered = [this] { return result.Result().empty() && result.Message().empty(); };
    const Tasks::WaitResult wait = co_await Tasks::WaitWhileOrTimeout(isUnanswered, timeout, token);
    if (wait.timedOut)
        OnFail(fmt::format("Timeout ({0}s)", std::chrono::duration<double>(timeout).count()));
    else if (wait.cancelled)
        OnFail("Operation cancelled");
    co_return result;
}

AppSetIdCallback AndroidIdentity::MakeCallback() {
    // Each lambda holds its own copy of the Ref and tests it when the answer arrives, which can be
    // long after the request.
    const engine::Ref<AndroidIdentity> self = this;
    return {.onSuccess =
                [self](const std::string& id) {
                    if (self)
                        self->OnSuccess(id);
                },
            .onError =
                [self](const std::optional<std::string>& message) {
                    if (self)
                        self->OnFail(message);
                }};
}

void AndroidIdentity::OnSuccess(const std::string& id) {
    result = {id, true, ""};
}

void AndroidIdentity::OnFail(const std::optional<std::string>& error) {
    // The fallback keeps the message from being empty when none is given, and so ends the wait in
    // RequestAsync.
    result = {"", false, error.value_or("Null")};
}

engine::Task<IdResult> PlatformIdentity::RequestAsync(CancellationToken token, engine::Ticks timeout) {
    // Replacing the source cancels the request before this one.
    source = CancellationSource(token);
    const CancellationToken linked = source.Token();
    std::string failure;
    try {
        co_return co_await identity.RequestAsync(linked, timeout);
    } catch (const TaskCanceledException&) {
        failure = "TaskCanceledException";
    } catch (const OperationCanceledException&) {
        failure = "OperationCanceledException";
    } catch (const std::exception& error) {
        failure = fmt::format("Unexpected exception: {0}", error.what());
    }
    co_return IdResult("", false, failure);
}

} // namespace Velmora::Application::Identity
