#pragma once

#include "vehicles/skills/skills.h"

#include <map>

namespace game {

/// A vehicle's skills and their charges during a battle.
class ISkillBattleController : public IOnReset {
public:
    /// Asking for the active skill again goes back to the default one.
    virtual void ActivateSkill(SkillType skillType) = 0;
    virtual bool CanActivate(SkillType type) const = 0;
    /// Throws for a skill that is not registered.
    virtual void SetSkillCount(SkillType type, int val) = 0;
    virtual bool HaveAllSkillsForBattle() const = 0;
};

class IPlayerSkillBattleController : public virtual ISkillBattleController {
public:
    /// Throws for a skill that is not registered.
    virtual int GetCapacity(SkillType type) const = 0;

    Event<SkillType, bool> onSkillSelected;
    Event<SkillType, int> onSkillCapacityChanged;
    Event<SkillType> onSkillInvoked;
};

/// Keeps one skill active, and falls back to the default one after each use.
class SkillBattleController : public engine::Object, public virtual ISkillBattleController {
public:
    SkillBattleController(const std::vector<SkillInfo>& skills, std::vector<IOnReset*> resetableSkills,
                          ISkill& defaultSkill);

    void ActivateSkill(SkillType skillType) override;
    bool CanActivate(SkillType type) const override;
    void SetSkillCount(SkillType type, int val) override { Skills.at(type).capacity = val; }
    bool HaveAllSkillsForBattle() const override;
    void OnReset() override;

protected:
    virtual void OnSkillInvoked();
    virtual void UnselectSkill(SkillType type);
    virtual void SelectSkill(ISkill& skill);

    bool HasSpecialSkillActive() const { return activeSkill && activeSkill != &defaultSkill; }

    std::map<SkillType, SkillInfo> Skills;
    /// Null until the first reset.
    ISkill* activeSkill = nullptr;

private:
    void ActivateDefaultSkill();

    ISkill& defaultSkill;
    std::vector<IOnReset*> resetableSkills;
};

/// Also tells the skill buttons of every change.
class PlayerSkillBattleController : public SkillBattleController, public IPlayerSkillBattleController {
public:
    using SkillBattleController::SkillBattleController;

    void SetSkillCount(SkillType type, int val) override;
    int GetCapacity(SkillType type) const override { return Skills.at(type).capacity; }

private:
    void OnSkillInvoked() override;
    void UnselectSkill(SkillType type) override;
    void SelectSkill(ISkill& skill) override;
};

} // namespace game
