#pragma once

#include "contracts/bots.h"

#include <map>

namespace game {

class LeagueManager;

/// One skill's allowance during a battle.
struct SkillBattleInfo : SkillBattleInfoBase {
    void SetupRandomDelay() { delayToUse = Random().Float(minDelay, maxDeelay); }

    /// The seconds until the next use.
    float delayToUse = 0;
};

/// Rations the skills among all the bots of a battle: so many uses of each, with a pause after every one.
class BattleBotSkillManager : public engine::Object, public IBotSkillManager {
public:
    explicit BattleBotSkillManager(const LeagueManager& leagueManager);

    void RequiestUseSkill(ISkillBattleController& skillController, SkillType skillType) override;
    void OnBattleStart() override;

private:
    Task<> CountDown();
    void Allow(SkillType type, const SkillBattleInfoBase& setup);

    const LeagueManager& leagueManager;
    std::map<SkillType, SkillBattleInfo> allowsPerBattle;
};

} // namespace game
