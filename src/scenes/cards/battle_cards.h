#pragma once

#include "vehicles/cards/battle_cards_root.h"

namespace game {

/// The card row of data/cards.json, ready for `Init`. It stands centred on the bottom edge of the slot.
BattleCardsRoot& BuildBattleCards(Node& slot);

} // namespace game
