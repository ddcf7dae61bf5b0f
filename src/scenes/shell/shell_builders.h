#pragma once

#include "contracts/common.h"

namespace game {

class FXPoolManager;
class LocalizationManager;
class PopUpManager;
class UiAudioSystem;

// Each adds a child to `parent`, with the values of assets/data/shell.json and assets/data/effects.json.

/// Filled and ready.
FXPoolManager& BuildFxPools(Node& parent);
UiAudioSystem& BuildUiAudio(Node& parent);
PopUpManager& BuildPopUpManager(Node& parent);
/// With the language chosen. Build it before anything that calls `Translate`.
LocalizationManager& BuildLocalization(Node& parent);

} // namespace game
