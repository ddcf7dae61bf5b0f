#pragma once

#include "contracts/bots.h"

namespace game {

/// Chooses which skill a bot asks for.
class IBotAiSkill {
public:
    virtual ~IBotAiSkill() = default;

    /// When the bot fires at its target.
    virtual void ActivateFireSkill() = 0;
    /// Every frame in which the bot decides.
    virtual void ActivateShieldSkill() = 0;
};

class BotAiSkill : public IBotAiSkill {
public:
    BotAiSkill(IBotSkillManager& skillManager, ISkillBattleController& battleSkillController)
        : skillManager(skillManager), battleSkillController(battleSkillController) {}

    void ActivateFireSkill() override;
    void ActivateShieldSkill() override;

private:
    SkillType SelectSkillType() const;

    IBotSkillManager& skillManager;
    ISkillBattleController& battleSkillController;
};

/// Never asks.
class TutorialBotAiSkill : public IBotAiSkill {
public:
    void ActivateFireSkill() override {}
    void ActivateShieldSkill() override {}
};

} // namespace game
