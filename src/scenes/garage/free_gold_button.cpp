/*
 * Builds an offer with two faces that share one node: the button that plays an ad for gold, and a
 * countdown. RewardGoldButton sits on that node and gets both, with their labels and the badge.
 */
#include "scenes/garage/free_gold_button.h"

#include "engine/ui/kit.h"
#include "garage/shop/views/reward_gold_button.h"
#include "scenes/services/service_builders.h"

namespace game {

using namespace engine::kit;

RewardGoldButton& BuildFreeGoldButton(Node& parent, std::optional<Placement> at) {
    Node& node = Group(parent, "free_gold_offer", at.value_or(At(Anchor::TopRight, {-372, -28}, {290, 96})));
    // "+0" is only a first text; the label goes to the view as goldText.
    const ButtonParts offer = Button(node, {.name = "free_gold",
                                            .caption = "+0",
                                            .color = theme::purple,
                                            .icon = "icons/play_ad",
                                            .textSize = 42,
                                            .iconSize = 60});
    Icon(offer.content, {.at = Sized({48, 48}), .picture = "icons/coin"});
    // Covers the button's own node, so the countdown beside it is left alone.
    CoverWhileNoAd(offer.node, PLACEMENT_TYPE::GOLD);
    Node& badge = Badge(offer.node, {.at = At(Anchor::TopLeft, {-14, 12}, {44, 44})});

    // Added after the button and filling the same node, so it hides the button while it is active.
    Node& countdown = Panel(node, {.name = "countdown", .color = theme::deepPanel, .radius = 26}).GetNode();
    Icon(countdown, {.at = At(Anchor::Left, {28, 3}, {58, 58}), .picture = "icons/clock"});
    engine::Text& timeLeft =
        Label(countdown, {.at = Fill({92, 8, 24, 14}), .size = 44, .color = theme::muted});
    countdown.SetActive(false);

    return node.Add<RewardGoldButton>(RewardGoldButton::Widgets{
        .getRewardbutton = offer.button,
        .delayMessage = countdown,
        .dedlaytext = timeLeft,
        .goldText = offer.label,
        .saleIndicator = &badge,
    });
}

} // namespace game
