#pragma once

#include "services/identity/application_identity.h"

namespace game {

/// Fetches the user id and keeps it for the rest of the run.
class UserIdLoader {
public:
    explicit UserIdLoader(Velmora::Application::Identity::IAppIdProvider& provider) : identity(provider) {}

    engine::Task<> LoadId();

    /// Empty until a request succeeds.
    std::string userId;

private:
    Velmora::Application::Identity::ApplicationIdentity identity;
};

} // namespace game
