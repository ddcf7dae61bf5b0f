#pragma once

#include "vehicles/skills/player_skill_item.h"

namespace game {

class IPlayerSkillBattleController;

/// Takes one charge of each skill in stock into a battle, and suggests buying those that have run out.
class IPrebattleSkillController {
public:
    virtual ~IPrebattleSkillController() = default;

    /// True when the suggestion opens.
    virtual bool SuggestPrebatle() = 0;
    virtual void ClosePrebattle() = 0;
    virtual void UpdateBattleInventory() = 0;
    virtual void OnBuy(IPlayerSkill& info) = 0;

    Event<> OnSuggestPreBatlle;
    Event<> OnClosePrebattle;
    /// With the charges for the battle.
    Event<SkillType, int> OnCapacityChange;
};

class PrebattleSkillController : public IPrebattleSkillController {
public:
    PrebattleSkillController(IPlayerSkillBattleController& battleController, const SkillCollection& skills)
        : battleController(battleController), skillCollection(skills) {}

    bool SuggestPrebatle() override;
    void ClosePrebattle() override { OnClosePrebattle.Raise(); }
    void UpdateBattleInventory() override;
    void OnBuy(IPlayerSkill&) override { UpdateBattleInventory(); }

private:
    bool AutoFillBattleAmmmo(const IPlayerSkill& item);
    void SetBattleCount(SkillType type, int count);

    IPlayerSkillBattleController& battleController;
    const SkillCollection& skillCollection;
    bool suggestPrebattle = false;
};

} // namespace game
