#pragma once

#include "contracts/common.h"
#include "shell/save/data_serializer.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The third save layer: keyed texts with a producer and any number of consumers.

class ISaveDataController {
public:
    virtual ~ISaveDataController() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

class ISaveDataRequester {
public:
    virtual ~ISaveDataRequester() = default;

    /// A producer fills in the text to store; of several, the last has its way.
    Event<std::string&> GetSaveData;
};

class ISaveDataProvider {
public:
    virtual ~ISaveDataProvider() = default;

    virtual const std::string& Key() const = 0;

    /// With an empty text when nothing is stored.
    Event<const std::string&> OnSaveDataLoaded;
};

class ISaveDataCreator {
public:
    virtual ~ISaveDataCreator() = default;

    virtual std::string CreateSaveData() const = 0;
};

template <typename T>
class ILoadedDataCreator {
public:
    virtual ~ILoadedDataCreator() = default;

    virtual const T& Data() const = 0;
};

/// Owns one key of the store.
class SaveDataController : public ISaveDataController, public ISaveDataRequester, public ISaveDataProvider {
public:
    explicit SaveDataController(std::string key) : key(std::move(key)) {}

    /// Writes nothing while there is no producer.
    void Save() override;
    void Load() override;
    const std::string& Key() const override { return key; }

private:
    std::string key;
};

/// Loads and saves its controllers in order.
class NewSaveDataManager : public ISaveDataController {
public:
    explicit NewSaveDataManager(std::vector<ISaveDataController*> saveDataControllers)
        : saveDataControllers(std::move(saveDataControllers)) {}

    void Save() override;
    void Load() override;

    /// `Save` does nothing until its owner sets this.
    bool canSave = false;

private:
    std::vector<ISaveDataController*> saveDataControllers;
};

/// Turns the first text that a provider loads into a record, or into the default one.
template <typename T>
class BaseLoadDataCreator : public ILoadedDataCreator<T>, public engine::Object {
public:
    const T& Data() const override { return data; }

protected:
    BaseLoadDataCreator(ISaveDataProvider& saveDataProvider, const IDataSerializer<T>& dataSerializer)
        : saveDataProvider(saveDataProvider), dataSerializer(dataSerializer) {
        saveDataProvider.OnSaveDataLoaded.Subscribe(*this, &BaseLoadDataCreator::OnLoaded);
    }

    virtual T CreateDefaultData() const = 0;

private:
    void OnLoaded(const std::string& text) {
        Log::Info("load 2");
        if (auto stored = ReadRecord(saveDataProvider.Key(), text, dataSerializer)) {
            data = std::move(*stored);
        } else {
            Log::Info("Create default");
            data = CreateDefaultData();
        }
        saveDataProvider.OnSaveDataLoaded.Unsubscribe(*this);
    }

    ISaveDataProvider& saveDataProvider;
    const IDataSerializer<T>& dataSerializer;
    T data;
};

} // namespace game
