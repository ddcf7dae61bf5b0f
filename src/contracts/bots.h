#pragma once

#include "contracts/progress.h"

namespace game {

class ISkillBattleController;

/// How the bots of one division aim and fire. Chances and the bonus are percentages.
struct LeagueBotSetup {
    /// To keep the player among its possible targets at each re-check.
    float playerAimChance = 0;
    float minFireTime = 0;
    float maxFireTime = 0;
    /// To be forced onto the player at each re-check.
    float onlyPlayerAimChance = 0;
    /// Added to health and damage.
    float increaseStatsProcent = 0;
};

/// How often all bots of a battle together may use one skill.
struct SkillBattleInfoBase {
    int allowUsers = 0;
    float minDelay = 0;
    float maxDeelay = 0;
};

struct BotSkillSetup {
    SkillBattleInfoBase BigRocketSetup;
    SkillBattleInfoBase ShieldSetup;
    SkillBattleInfoBase TrippleRocketSetup;
};

/// Keeps the skill allowances that the bots of a battle share.
class IBotSkillManager {
public:
    virtual ~IBotSkillManager() = default;

    virtual void RequiestUseSkill(ISkillBattleController& skillController, SkillType skillType) = 0;
    virtual void OnBattleStart() = 0;
};

} // namespace game
