/*
 * Asks for the application id and publishes it in userId; a failed request logs its message and
 * leaves userId as it was.
 */
#include "services/identity/user_id_loader.h"

#include "engine/core/log.h"

namespace game {

engine::Task<> UserIdLoader::LoadId() {
    const Velmora::Application::Identity::Options defaults;
    const auto result = co_await identity.RequestAsync(defaults);
    if (!result.IsSuccess()) {
        engine::Log::Error("{}", result.Message());
        co_return;
    }
    userId = result.Result();
    engine::Log::Info("Application Id : {}", userId);
}

} // namespace game
