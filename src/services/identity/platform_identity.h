#pragma once

#include "services/identity/async.h"
#include "services/identity/operation_result.h"

namespace Velmora::Application::Identity {

using Common::Async::CancellationToken;
using IdResult = Common::OperationResult<std::string>;

/// Exactly one of the two is called, later.
struct AppSetIdCallback {
    std::function<void(const std::string& id)> onSuccess;
    std::function<void(const std::optional<std::string>& message)> onError;
};

/// Whoever knows the id that this device has for this application.
class IAppIdProvider {
public:
    virtual ~IAppIdProvider() = default;
    virtual void GetAppId(AppSetIdCallback callback) = 0;
};

/// One attempt to get the id.
class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    virtual engine::Task<IdResult> RequestAsync(CancellationToken token, engine::Ticks timeout) = 0;
};

/// Turns the provider's callbacks into a result that can be awaited.
class AndroidIdentity : public engine::Object, public IApplicationIdentity {
public:
    explicit AndroidIdentity(IAppIdProvider& provider) : provider(provider) {}

    engine::Task<IdResult> RequestAsync(CancellationToken token, engine::Ticks timeout) override;

private:
    AppSetIdCallback MakeCallback();
    void OnSuccess(const std::string& id);
    void OnFail(const std::optional<std::string>& error);

    IAppIdProvider& provider;
    IdResult result{"", false, ""};
};

/// Lets one request run at a time, and turns every exception into a failed result.
class PlatformIdentity : public IApplicationIdentity {
public:
    explicit PlatformIdentity(IAppIdProvider& provider) : identity(provider) {}

    engine::Task<IdResult> RequestAsync(CancellationToken token, engine::Ticks timeout) override;

private:
    AndroidIdentity identity;
    Common::Async::CancellationSource source;
};

} // namespace Velmora::Application::Identity
