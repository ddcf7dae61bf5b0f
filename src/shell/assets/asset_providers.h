/*
 * Builds the asset key for a level or a league background and leaves loading and releasing to
 * LocalAssetLoader. The choice of Load matters for an unknown key: without a parent the result is
 * null, with a parent the call throws. Each provider remembers one object, and that is the one
 * Unload releases.
 */
#pragma once

#include "shell/assets/local_asset_loader.h"

namespace game {

class Level;

/// Loads one match level. A template, because `Level` lives on a higher floor.
template <typename LevelType>
class BasicLevelProvider : public LocalAssetLoader, public IAssetProvider<LevelType> {
public:
    explicit BasicLevelProvider(int count) : id(std::to_string(count)) {}
    explicit BasicLevelProvider(std::string id) : id(std::move(id)) {}

    Task<Ref<LevelType>> Load() override { return LoadInternal<LevelType>(Key()); }
    Task<Ref<LevelType>> Load(Node& parent) override { return LoadInternal<LevelType>(Key(), &parent); }
    void Unload() override { UnloadInternal(); }

private:
    // The id 12 gives "Level12"; the constructor that takes a string also allows ids that are not
    // numbers.
    std::string Key() const { return "Level" + id; }

    std::string id;
};

using LoadingLevelProvider = BasicLevelProvider<Level>;

/// Loads the lobby's background for a league.
class LeagueBgScreenProvider : public LocalAssetLoader {
public:
    Task<Ref<Node>> Load(int count) { return LoadInternal<Node>(Key(count)); }
    Task<Ref<Node>> Load(int count, Node& parent) { return LoadInternal<Node>(Key(count), &parent); }
    void Unload() { UnloadInternal(); }

private:
    // A count of 3 gives "LeagueBG3".
    static std::string Key(int count) { return "LeagueBG" + std::to_string(count); }
};

} // namespace game
