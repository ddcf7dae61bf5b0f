#pragma once

#include "vehicles/skills/legacy/ui_skill_container.h"

namespace game {

/// The lobby's row of skills to buy, the match's row of skills to use and the pre-battle dialog, ready for
/// `Init`. `screen` is a widget that fills the screen.
UiSkillContainer& BuildSkillPanels(Node& screen);

} // namespace game
