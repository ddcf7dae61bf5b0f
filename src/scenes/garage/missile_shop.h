#pragma once

namespace game {

class NewShopContainer;
struct GarageScreen;

/// Adds the missile skins to the garage: a category button, and the page that it opens.
NewShopContainer& BuildMissileShop(const GarageScreen& garage);

} // namespace game
