#pragma once

#include "contracts/currency.h"
#include "vehicles/skills/legacy/skill_views.h"

namespace game {

class IPlayerSkill;
class IPlayerSkillBattleController;
class IPlayerSkillManager;
class IPrebattleSkillController;

/// Buys one charge of a skill, and shows whether that costs gold or an ad.
class SkillPurchaseButton : public engine::Object {
protected:
    SkillPurchaseButton(IPlayerSkill& playerSkill, const BuySkillButtonMono& view,
                        IPlayerSkillManager& skillManager, ICurrencyManager& currencyManager);

    /// Shows the face that is due.
    virtual void CheckCg() { ShowCost(true); }
    virtual void SetCapacity(int val);
    void OnCapacitychanged(SkillType type, int val);
    /// Shows the gold face or the ad face; neither when it is not for sale.
    void ShowCost(bool isForSale);

    IPlayerSkill& playerSkill;
    BuySkillButtonMono view;

private:
    void OnCurrencyChanged(CurrencyType type, int val);

    ICurrencyManager& currencyManager;
};

/// Counts the charges in stock.
class BuySkillButton : public SkillPurchaseButton {
public:
    BuySkillButton(IPlayerSkill& playerSkill, const BuySkillButtonMono& view,
                   IPlayerSkillManager& skillManager, ICurrencyManager& currencyManager);
};

/// Counts the charges loaded for battle, and sells none while there is one.
class PrebattleSkillButton : public SkillPurchaseButton {
public:
    PrebattleSkillButton(IPlayerSkill& playerSkill, const PreBattleSkillButtonMono& view,
                         IPlayerSkillManager& skillManager, ICurrencyManager& currencyManager,
                         IPrebattleSkillController& prebattleSkillController);

private:
    void SetCapacity(int val) override;
    void CheckCg() override;

    engine::CanvasGroup& readyCg;
    int capacity = 0;
};

/// Switches a skill on and off in battle.
class SkillBattleButton : public engine::Object {
public:
    SkillBattleButton(const SkillBattleButtonMono& view, IPlayerSkillBattleController& skillBattleController);

    void OnSelect(bool val);
    void ShowSkillButton(SkillType type, bool val);

private:
    void SkillSelected(SkillType type, bool val);
    void OnCapasityChanged(SkillType type, int val);

    SkillBattleButtonMono view;
};

} // namespace game
