#pragma once

#include "contracts/common.h"

// The garage's managers, filled with their designer data and ready for their `Init`.
namespace game {

class LeagueManager;
class NamesManager;
class SkinManager;
class Vehicle;

LeagueManager& BuildLeagueManager(Node& parent);
/// With its catalogue and its shop. `items.DefaultIds()` gives the parts that a new save starts with.
SkinManager& BuildSkinManager(Node& parent, Vehicle& player);
NamesManager& BuildNamesManager(Node& parent);

} // namespace game
