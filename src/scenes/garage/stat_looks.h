#pragma once

#include "garage/tree/stat_text_helper.h"

namespace game {

/// A stat's name and icon, the same on every screen.
StatTextVisualInfo LookOf(StatType stat);

} // namespace game
