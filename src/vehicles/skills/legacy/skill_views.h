#pragma once

#include "contracts/progress.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

// The widgets of the three kinds of skill button.
namespace game {

struct SkillButtonMono {
    SkillType skillType;
    engine::Text& skillcapacity;
    engine::Button& button;
};

struct BuySkillButtonMono : SkillButtonMono {
    engine::Text& price;
    /// Shown when the gold suffices, and when an ad is offered instead.
    engine::CanvasGroup& priceCg;
    engine::CanvasGroup& freeCg;
};

struct PreBattleSkillButtonMono : BuySkillButtonMono {
    /// Shown when the skill is loaded for battle.
    engine::CanvasGroup& Ready;
};

struct SkillBattleButtonMono : SkillButtonMono {
    engine::CanvasGroup& mainCg;
    /// Shown while the skill is selected.
    engine::CanvasGroup& selector;
};

} // namespace game
