#pragma once

#include "vehicles/cards/battle_cards_root.h"

namespace engine {
class Data;
}

namespace game {

/// The cards and their odds, as in data/cards.json. Refuses odds that could fail in the middle of a match.
BattleCardsRoot::Settings ReadCards(const engine::Data& data);

} // namespace game
