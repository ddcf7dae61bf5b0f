/*
 * Holds the parts of the loader that do not depend on the asset's type: filling cachedObject,
 * destroying what it refers to, and reporting an object that is missing.
 */
#include "shell/assets/local_asset_loader.h"

#include "engine/scene/asset_catalog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace game {

void LocalAssetLoader::UnloadInternal() {
    if (!cachedObject)
        return;
    cachedObject->SetActive(false);
    cachedObject->Destroy();
}

Task<> LocalAssetLoader::Instantiate(std::string assetId, Ref<Node> parent) {
    cachedObject = co_await engine::AssetCatalog::Instance().InstantiateAsync(assetId, parent);
}

void LocalAssetLoader::ThrowMissing(const std::type_info& type, const std::string& assetId) {
    // The demangled name is allocated with malloc, so it has to be released with free. It is null
    // when demangling fails, and the raw type name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::invalid_argument(
        fmt::format("The {} object is missing from the asset {}", name ? name.get() : type.name(), assetId));
}

} // namespace game
