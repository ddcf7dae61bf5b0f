#pragma once

#include "contracts/game_mode.h"
#include "vehicles/skills/legacy/skill_buttons.h"

#include <array>

namespace game {

/// Holds the skill buttons of the match screen.
class UiInGameSkillPanel : public engine::Component {
public:
    explicit UiInGameSkillPanel(engine::CanvasGroup& cg) : cg(cg) {}

    void ShowPanel(bool val);

private:
    engine::CanvasGroup& cg;
};

/// Offers the skills that have run out before a match begins.
class PrebattleUiPanel : public engine::Component {
public:
    PrebattleUiPanel(engine::CanvasGroup& cg, engine::Button& BattleButton, engine::Button& CloseButton)
        : cg(cg), BattleButton(BattleButton), CloseButton(CloseButton) {}

    void Init(IPrebattleSkillController& controller, IGameModeStarter& starter);
    void OpenPanel();
    void ClosePanel();
    void ClosePrebattle();

private:
    engine::CanvasGroup& cg;
    engine::Button& BattleButton;
    engine::Button& CloseButton;
    IPrebattleSkillController* prebattleSkillController = nullptr;
};

/// Brings all skill buttons to life. The game has no skills on sale, so it never does.
class UiSkillContainer : public engine::Component {
public:
    /// For the big rocket, the shield and the triple rocket.
    template <typename T>
    using PerSkill = std::array<T, 3>;

    struct Widgets {
        UiInGameSkillPanel& InGameSkillPanel;
        PrebattleUiPanel& prebattleUiPanel;
        PerSkill<SkillBattleButtonMono> battleButtons;
        PerSkill<BuySkillButtonMono> buyButtons;
        PerSkill<PreBattleSkillButtonMono> prebattleButtons;
    };

    struct Services {
        IPlayerSkillBattleController& playerSkillBattleController;
        IPrebattleSkillController& prebattleSkillController;
        PerSkill<IPlayerSkill*> items;
        IPlayerSkillManager& skillManager;
        ICurrencyManager& currencyManager;
        IGameModeStarter& gameModeStarter;
    };

    explicit UiSkillContainer(const Widgets& widgets) : widgets(widgets) {}

    /// The buttons show what they are told from then on, so it belongs before the saved data is read.
    void Init(const Services& services);

    const Widgets widgets;

private:
    std::vector<std::unique_ptr<engine::Object>> buttons;
};

} // namespace game
