#include "scenes/cards/battle_cards.h"

#include "engine/core/data.h"
#include "engine/ui/kit.h"
#include "scenes/cards/ad_mark.h"
#include "scenes/cards/card_file.h"
#include "scenes/cards/card_motion.h"
#include "vehicles/cards/deck_extra_card_manager.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::CanvasGroup;

constexpr Vec2 cardSize{124, 144};
constexpr float cardRadius = 20;
constexpr float cardGap = 14;

/// A picture in a dark window, the damage in the window's corner and the name below.
UiBattleCardView::Widgets CardFace(Node& parent, const std::string& name, Color color) {
    Node& card = Group(parent, name, Sized(cardSize));
    CanvasGroup& selection = Layer(card, "selection", Fill(-7));
    selection.alpha = 0;
    selection.GetNode().Add<engine::Box>(theme::white, engine::BoxStyle{.radius = cardRadius + 7});
    card.Add<CardMotion>(&selection);

    engine::Box& plate = Card(card, {.name = "plate", .color = color, .radius = cardRadius});
    Node& window = Group(card, "window", Fill({11, 11, 11, 46}));
    window.Add<engine::Box>(theme::ink.WithAlpha(0.5f), engine::BoxStyle{.radius = 12});
    Icon(window, {.name = "glow", .picture = "icons/glow", .color = theme::white.WithAlpha(0.55f)});

    return {.cardButton = card.Add<engine::Button>(),
            .cardName = Label(card, {.name = "name", .at = Along(Edge::Bottom, 34, {9, 11}), .size = 24}),
            .cardImage = Icon(window, {.at = Fill(3)}),
            .CardDescription = Label(window, {.name = "damage",
                                              .at = At(Anchor::BottomRight, {-3, -2}, {90, 38}),
                                              .size = 29,
                                              .color = theme::gold,
                                              .align = Anchor::Right}),
            .selectionCanvasGroup = selection,
            .LockedCanvasGroup = Layer(card, "locked"),
            .backgroundImage = &plate,
            .backgrounds = {theme::blue, theme::green, theme::purple}};
}

UiBattleCardView& AmmoCard(Node& parent) {
    UiBattleCardView::Widgets face = CardFace(parent, "card", theme::blue);
    face.namesNodeAfterCard = true;
    return face.cardButton.GetNode().Add<UiBattleCardView>(face);
}

/// A card of one colour that carries the ad mark until it is unlocked.
UiBattleCardView& LockedCard(Node& parent, const std::string& name, Color color, PLACEMENT_TYPE placement) {
    UiBattleCardView::Widgets face = CardFace(parent, name, color);
    face.backgroundImage = nullptr;
    MarkAsAd(face.LockedCanvasGroup.GetNode(), placement);
    return face.cardButton.GetNode().Add<UiBattleCardView>(face);
}

engine::Button& RewardButton(Node& parent) {
    const ButtonParts offer =
        Button(parent, {.name = "reward_cards",
                        .at = Sized(cardSize),
                        .caption = fmt::format("+{}", DeckExtraCardManager::cardsPerReward),
                        .color = theme::orange,
                        .icon = "icons/cards",
                        .iconSide = IconSide::Above,
                        .textSize = 42,
                        .iconSize = 68});
    MarkAsAd(offer.node, PLACEMENT_TYPE::RandomCards);
    offer.node.Add<CardMotion>();
    offer.node.SetActive(false);
    return offer.button;
}

} // namespace

BattleCardsRoot& BuildBattleCards(Node& slot) {
    Node& panel =
        Row(slot, {.name = "battle_cards", .at = Along(Edge::Bottom, cardSize.y), .spacing = cardGap});
    Node& ammoCards = Row(panel, {.name = "ammo_cards", .spacing = cardGap});
    const UiCardDeckPanel deckPanel{.cardContainer = ammoCards,
                                    .RewardCardsContainerButton = RewardButton(ammoCards),
                                    .panelCanvasGroup = panel.Add<CanvasGroup>()};
    const BattleCardViewPool::Views views{
        .ammoTemplate = AmmoCard,
        .ultimateCard = LockedCard(panel, "ultimate_card", theme::gold, PLACEMENT_TYPE::UltimateCard),
        .supportCard = LockedCard(panel, "support_card", theme::red, PLACEMENT_TYPE::SupportCard),
        .parent = Group(slot, "card_pool")};
    return panel.Add<BattleCardsRoot>(ReadCards(engine::Data::Load("data/cards.json")), deckPanel, views);
}

} // namespace game
