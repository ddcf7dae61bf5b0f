#include "scenes/cards/ad_mark.h"

#include "engine/ui/kit.h"
#include "scenes/services/service_builders.h"

namespace game {

using namespace engine::kit;

void MarkAsAd(Node& button, PLACEMENT_TYPE placement) {
    CoverWhileNoAd(button, placement);
    Badge(button, {.name = "ad_mark",
                   .at = adMarkPlace,
                   .color = theme::purple,
                   .icon = "icons/play_ad",
                   .pulses = false});
}

} // namespace game
