#pragma once

#include "match/bots/bot_vehicle.h"

namespace game {

/// A bot with the two sets of values of data/bots.json, which are read and checked now.
BotTemplate MakeBotTemplate();

} // namespace game
