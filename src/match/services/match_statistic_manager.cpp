#include "match/services/match_statistic_manager.h"

#include "shell/save/save_data_callbacks.h"

namespace game {

bool MatchStatisticManager::IsFirstMatch() const {
    const int sessionCount = saveDataCallbacks.gamePlaySaveCallbacks.SessionCount();
    Log::Info("{}", sessionCount);
    return sessionCount == 0;
}

} // namespace game
