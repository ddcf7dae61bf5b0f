/*
 * Builds registered assets a frame after the request, looking up the builder and testing the
 * parent only then, so that changes made meanwhile count.
 */
#include "engine/scene/asset_catalog.h"

namespace engine {

Task<Ref<Node>> AssetCatalog::InstantiateAsync(std::string key, Ref<Node> parent) {
    co_await NextFrame();
    const auto builder = builders.find(key);
    if (builder == builders.end() || !parent)
        co_return nullptr;

    Node& instance = parent->AddChild(key);
    try {
        builder->second(instance);
    } catch (...) {
        instance.Destroy();
        throw;
    }
    co_return &instance;
}

} // namespace engine
