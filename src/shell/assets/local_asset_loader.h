#pragma once

#include "contracts/common.h"
#include "engine/scene/node.h"

#include <string>
#include <typeinfo>

namespace game {

template <typename T>
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    virtual Task<Ref<T>> Load() = 0;
    virtual Task<Ref<T>> Load(Node& parent) = 0;
    virtual void Unload() = 0;
};

/// Instantiates a keyed asset and remembers it, so that it can be released. A new load does not release
/// the last: unload first.
class LocalAssetLoader {
protected:
    /// At the top of the scene. An unknown key is logged and answered with null. `T` is `Node` or a
    /// component; an asset that lacks the component throws, and stays until it is unloaded.
    template <typename T>
    Task<Ref<T>> LoadInternal(std::string assetId) {
        co_await Instantiate(assetId, &engine::SceneRoot());
        if (cachedObject)
            co_return &Required<T>(assetId);
        Log::Error("Failed to load object with AssetID: {}", assetId);
        co_return nullptr;
    }

    /// Here an unknown key throws too.
    template <typename T>
    Task<Ref<T>> LoadInternal(std::string assetId, Ref<Node> parent) {
        co_await Instantiate(assetId, parent);
        co_return &Required<T>(assetId);
    }

    void UnloadInternal();

private:
    template <typename T>
    T& Required(const std::string& assetId) const {
        T* found = nullptr;
        if constexpr (std::is_same_v<T, Node>)
            found = cachedObject.Get();
        else if (cachedObject)
            found = cachedObject->Get<T>();
        if (!found)
            ThrowMissing(typeid(T), assetId);
        return *found;
    }

    Task<> Instantiate(std::string assetId, Ref<Node> parent);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, const std::string& assetId);

    Ref<Node> cachedObject;
};

} // namespace game
