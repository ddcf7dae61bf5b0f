#include "scenes/cards/offer_buttons.h"

#include "engine/ui/kit.h"
#include "scenes/cards/ad_mark.h"
#include "scenes/flourishes.h"
#include "shell/localization/tr.h"

namespace game {

using namespace engine::kit;
using engine::CanvasGroup;

engine::Button& BuildDoubleFireButton(Node& slot) {
    const ButtonParts offer = Button(slot, {.name = "double_fire",
                                            .caption = Tr("x2 FIRE"),
                                            .color = theme::purple,
                                            .icon = "icons/double_fire",
                                            .iconSide = IconSide::Above,
                                            .textSize = 26,
                                            .iconSize = 64});
    MarkAsAd(offer.node, PLACEMENT_TYPE::DOUBLE_FIRE);
    return offer.button;
}

BoosterButton& BuildBoosterButton(Node& slot) {
    const ButtonParts offer = Button(slot, {.name = "extra_ammo",
                                            .caption = Tr("+2 AMMO"),
                                            .color = theme::purple,
                                            .icon = "icons/extra_ammo",
                                            .iconSide = IconSide::Above});
    MarkAsAd(offer.node, PLACEMENT_TYPE::ROCKET_COUNT_BOOSTER);

    // While the booster runs, a plaque hides the button, and its tick the ad mark.
    CanvasGroup& activated = Layer(slot, "extra_ammo_active");
    Node& plaque = Panel(activated.GetNode(), {.radius = 26}).GetNode();
    Icon(plaque, {.at = Fill({8, 4, 8, 50}), .picture = "icons/glow_rays", .color = theme::gold});
    Icon(plaque, {.at = Fill({16, 18, 16, 66}), .picture = "icons/extra_ammo"});
    Label(plaque, {.at = Along(Edge::Bottom, 48, 18), .caption = Tr("ACTIVE"), .color = theme::gold});
    BuildCheckMark(plaque, adMarkPlace);
    return slot.Add<BoosterButton>(offer.button, activated);
}

FootballModeButtonView& BuildFootballButton(Node& slot) {
    const ButtonParts football = Button(slot, {.name = "football",
                                               .caption = Tr("FOOTBALL"),
                                               .icon = "icons/football",
                                               .textSize = 48,
                                               .iconSize = 84});

    CanvasGroup& lock = Layer(football.node, "locked");
    Node& tag =
        Pill(lock.GetNode(),
             {.name = "countdown", .at = At(Anchor::Top, {-10, 30}, {304, 48}), .color = theme::deepPanel})
            .GetNode();
    Icon(tag, {.at = At(Anchor::Left, {-10, 2}, {54, 54}), .picture = "icons/lock"});
    engine::Text& timeLeft = Label(tag, {.at = Fill({46, 0, 16, 0}), .size = 26, .color = theme::gold});
    MarkAsAd(lock.GetNode(), PLACEMENT_TYPE::LaunchRocketBall);
    return football.node.Add<FootballModeButtonView>(football.button, timeLeft, lock);
}

} // namespace game
