#pragma once

#include "engine/core/single_instance.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

#include <map>

namespace engine {

/// Object templates that are not part of a scene, instantiated by key when they are needed.
class AssetCatalog : public SingleInstance<AssetCatalog> {
public:
    /// Fills in a new, empty node.
    using Builder = std::function<void(Node& instance)>;

    void Register(const std::string& key, Builder builder) { builders[key] = std::move(builder); }

    /// Builds the asset under `parent` in the next frame. Null for an unknown key or a parent that has gone;
    /// when the builder throws, nothing is left behind and the exception passes on. Release with `Destroy`.
    Task<Ref<Node>> InstantiateAsync(std::string key, Ref<Node> parent);

private:
    std::map<std::string, Builder> builders;
};

} // namespace engine
