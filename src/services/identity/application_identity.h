#pragma once

#include "engine/core/event.h"
#include "services/identity/platform_identity.h"

namespace Velmora::Application::Identity {

struct Options {
    /// For one attempt.
    engine::Ticks Timeout = std::chrono::seconds{5};
    CancellationToken Token;
    engine::Ticks RetryInterval = std::chrono::seconds{5};
    /// After the first attempt.
    int RetryAttempts = 1;
};

/// Asks for the app-scoped id, again after a failure, and always answers with a result.
class ApplicationIdentity {
public:
    static constexpr std::string_view Version = "1.5.1";

    explicit ApplicationIdentity(IAppIdProvider& provider) : identity(provider) {}

    engine::Task<IdResult> RequestAsync(Options options);

    engine::Event<const IdResult&> Completed;

private:
    engine::Task<IdResult> RequestWithRetries(Options options);

    PlatformIdentity identity;
};

} // namespace Velmora::Application::Identity
