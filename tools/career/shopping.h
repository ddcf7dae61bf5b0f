#pragma once

namespace career {

class Gamer;

/// Spends the gold as a sensible player would, the cheapest first: on the upgrade tree, on a body, wheels and
/// cannon of the player's league, and then on their upgrades. From the lobby and back to it; returns the
/// number of purchases.
int GoShopping(Gamer& gamer);

/// Buys and equips a middle-of-the-road body, wheels and cannon of the player's league, at that level.
void BuyLeagueGear(Gamer& gamer, int level);

} // namespace career
