#pragma once

#include "contracts/common.h"

namespace game {

class AdCard;

/// A product that does not exist.
struct Advert {
    std::string product;
    std::string slogan;
    std::string smallPrint;
    Picture picture;
    Color colour;
};

/// The local ad, on a canvas of its own.
AdCard& BuildAdCard(Node& parent, const Advert& advert, bool rewarded);

} // namespace game
