#include "shell/save/data_serializer.h"

#include "shell/save/date_text.h"
#include "shell/save/save_records.h"
#include "shell/save/skin_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

constexpr int compact = -1;
constexpr int indented = 2;

void Expect(bool condition, const char* what) {
    if (!condition)
        throw DamagedRecord(std::string("expected ") + what);
}

// Values. A null is as good as an absent value.

void Read(const Json& json, std::string& text) {
    Expect(json.is_string(), "a text");
    text = json.get<std::string>();
}

void Read(const Json& json, int& count) {
    Expect(json.is_number(), "a number");
    count = static_cast<int>(std::clamp<double>(json.get<double>(), 0, maxStoredCounter));
}

void Read(const Json& json, NodeState& state) {
    int number = 0;
    Read(json, number);
    // A number that means nothing buys nothing.
    state = NameOf(NodeState{number}).empty() ? NodeState::Locked : NodeState{number};
}

template <typename T>
void Read(const Json& json, std::vector<T>& list) {
    Expect(json.is_array(), "a list");
    for (const Json& item : json)
        Read(item, list.emplace_back());
}

void Read(const Json& json, SkinData::CountById& counts) {
    Expect(json.is_object(), "an object");
    for (const auto& [id, count] : json.items())
        Read(count, counts[id]);
}

template <typename E, typename T>
void Read(const Json& json, std::map<E, T>& table) {
    Expect(json.is_object(), "an object");
    for (const auto& [name, value] : json.items())
        if (const auto key = engine::ParseEnum<E>(name); key && !value.is_null())
            Read(value, table[*key]);
}

template <typename T>
void ReadMember(const Json& record, const char* name, T& member) {
    if (record.contains(name) && !record[name].is_null())
        Read(record[name], member);
}

template <typename E, typename T>
Json ByName(const std::map<E, T>& table) {
    Json json = Json::object();
    for (const auto& [key, value] : table)
        json[std::string(NameOf(key))] = value;
    return json;
}

// Records

void Read(const Json& json, SkinData& data) {
    ReadMember(json, "cosumedItems", data.cosumedItems);
    ReadMember(json, "selecteditems", data.selecteditems);
    ReadMember(json, "availibleItems", data.availibleItems);
    ReadMember(json, "itemsUpgrades", data.itemsUpgrades);
    ReadMember(json, "itemsRVCount", data.itemsRVCount);
    ReadMember(json, "rewardedUpgradeItemsDelay", data.rewardedUpgradeItemsDelay);
    ReadMember(json, "rewardedUnlockItems", data.rewardedUnlockItems);
}

std::string Write(const SkinData& data) {
    return Json{{"cosumedItems", ByName(data.cosumedItems)},
                {"selecteditems", ByName(data.selecteditems)},
                {"availibleItems", ByName(data.availibleItems)},
                {"itemsUpgrades", data.itemsUpgrades},
                {"itemsRVCount", data.itemsRVCount},
                {"rewardedUpgradeItemsDelay", data.rewardedUpgradeItemsDelay},
                {"rewardedUnlockItems", ByName(data.rewardedUnlockItems)}}
        .dump(compact);
}

void Read(const Json& json, SkillInventoryData& data) {
    ReadMember(json, "capacity", data.capacity);
}

std::string Write(const SkillInventoryData& data) {
    return Json{{"capacity", ByName(data.capacity)}}.dump(compact);
}

void Read(const Json& json, UpgradesTreeSaveInfo& data) {
    ReadMember(json, "unlockedItems", data.unlockedItems);
}

std::string Write(const UpgradesTreeSaveInfo& data) {
    return Json{{"unlockedItems", data.unlockedItems}}.dump(indented);
}

void Read(const Json& json, FootBallTimerSaveInfo& data) {
    ReadMember(json, "SaveTime", data.SaveTime);
    const auto start = ParseRoundTripDate(data.SaveTime);
    Expect(start.has_value(), "a UTC time in SaveTime");
    data.SaveTimeDateTime = *start;
}

std::string Write(const FootBallTimerSaveInfo& data) {
    return Json{{"LaunchTimer", data.LaunchTimer},
                {"SaveTimeDateTime", IsoDateText(data.SaveTimeDateTime)},
                {"SaveTime", data.SaveTime}}
        .dump(indented);
}

void Read(const Json& json, NewShopItemsSaveData& data) {
    ReadMember(json, "shopIds", data.shopIds);
    ReadMember(json, "missileEquipedId", data.missileEquipedId);
    Expect(!data.shopIds.empty(), "at least one id in shopIds");
}

std::string Write(const NewShopItemsSaveData& data) {
    return Json{{"shopIds", data.shopIds}, {"missileEquipedId", data.missileEquipedId}}.dump(indented);
}

} // namespace

template <typename T>
std::optional<T> DataSerializer<T>::Deserialize(const std::string& data) const {
    if (data.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::nullopt;
    const Json json = Json::parse(data, nullptr, /*allow_exceptions=*/false);
    Expect(json.is_object(), "a JSON object");
    T record;
    Read(json, record);
    return record;
}

template <typename T>
std::string DataSerializer<T>::Serialize(const T& data) const {
    return Write(data);
}

template class DataSerializer<SkinData>;
template class DataSerializer<SkillInventoryData>;
template class DataSerializer<UpgradesTreeSaveInfo>;
template class DataSerializer<FootBallTimerSaveInfo>;
template class DataSerializer<NewShopItemsSaveData>;

} // namespace game
