#pragma once

#include "contracts/common.h"

namespace game {

class FirstPlaceLabel;
class ResultsGlobalPanel;

// Each adds one child to `screen`, a widget that fills a canvas, and is ready for its `Init`. Neither darkens
// what is behind it, and both leave the top right corner to the coin panel.

FirstPlaceLabel& BuildWinnerBanner(Node& screen);
ResultsGlobalPanel& BuildResultsPanel(Node& screen);

} // namespace game
