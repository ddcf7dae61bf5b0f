/*
 * Builds the cooldown record in two ways, and writes the skill inventory to the preferences as one
 * serialized text after each change made through its methods.
 */
#include "shell/save/save_records.h"

#include "engine/platform/platform.h"
#include "shell/save/data_serializer.h"
#include "shell/save/date_text.h"

namespace game {

// Dated 600 seconds back, so the cooldown has already run out; `SaveTime` stays empty.
FootBallTimerSaveInfo::FootBallTimerSaveInfo()
    : SaveTimeDateTime(engine::Platform::Instance().UtcNow() - std::chrono::seconds{cooldownSeconds}) {}

FootBallTimerSaveInfo::FootBallTimerSaveInfo(engine::DateTime startUtc)
    : SaveTime(RoundTripDateText(startUtc)) {}

SkillInventoryData::SkillInventoryData(std::map<SkillType, int> capacity) : capacity(std::move(capacity)) {
    Save();
}

void SkillInventoryData::SetCapacity(SkillType type, int val) {
    capacity[type] = val;
    Save();
}

void SkillInventoryData::Save() const {
    engine::Prefs().SetString(saveKey, DataSerializer<SkillInventoryData>().Serialize(*this));
}

} // namespace game
