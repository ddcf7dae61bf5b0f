#include "scenes/cards/legacy/skill_panels.h"

#include "engine/ui/kit.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::CanvasGroup;

struct SkillLook {
    SkillType type;
    const char* name;
    const char* icon;
};

constexpr UiSkillContainer::PerSkill<SkillLook> skills{{
    {SkillType::BigRocket, "big_rocket", "icons/rocket_big"},
    {SkillType::Shield, "shield", "icons/shield"},
    {SkillType::TripleRocket, "triple_rocket", "icons/rocket_triple"},
}};

template <typename Build>
auto ForEachSkill(Node& row, Build build) {
    return std::array{build(row, skills[0]), build(row, skills[1]), build(row, skills[2])};
}

/// An icon and a count, over a footer that is left empty.
SkillButtonMono SkillTile(Node& row, const SkillLook& skill, const std::string& verb, float footer) {
    constexpr float side = 170;
    Node& tile = Card(row, {.name = verb + "_" + skill.name, .at = Sized({side, side + footer})}).GetNode();
    Icon(tile, {.at = At(Anchor::Top, {0, -18}, {120, 120}), .picture = skill.icon});
    engine::Text& count = Label(
        tile, {.at = At(Anchor::TopRight, {-16, -108}, {90, 44}), .caption = "X0", .align = Anchor::Right});
    return {skill.type, count, tile.Add<engine::Button>()};
}

struct Face {
    CanvasGroup& group;
    engine::Text& label;
};

/// One of the tags that take turns in a tile's footer.
Face FooterFace(Node& tile, const char* name, Color color, Picture icon, Caption caption, bool isShown) {
    CanvasGroup& group = Layer(tile, name, Along(Edge::Bottom, 58, 14));
    group.alpha = isShown ? 1 : 0;
    Node& tag = Pill(group.GetNode(), {.color = color}).GetNode();
    Icon(tag, {.at = At(Anchor::Left, {10, 0}, {40, 40}), .picture = icon});
    return {group, Label(tag, {.at = Fill({50, 0, 14, 0}), .caption = caption, .size = theme::smallText})};
}

BuySkillButtonMono PricedTile(Node& row, const SkillLook& skill, const std::string& verb) {
    const SkillButtonMono tile = SkillTile(row, skill, verb, 60);
    Node& node = tile.button.GetNode();
    const Face gold = FooterFace(node, "price", theme::green, "icons/coin", "", true);
    const Face ad = FooterFace(node, "free", theme::purple, "icons/play_ad", Tr("FREE"), false);
    return {tile, gold.label, gold.group, ad.group};
}

BuySkillButtonMono BuyButton(Node& row, const SkillLook& skill) {
    return PricedTile(row, skill, "buy");
}

PreBattleSkillButtonMono PrebattleButton(Node& row, const SkillLook& skill) {
    const BuySkillButtonMono tile = PricedTile(row, skill, "load");
    return {tile,
            FooterFace(tile.button.GetNode(), "ready", theme::blue, "icons/check", Tr("READY"), false).group};
}

SkillBattleButtonMono BattleButton(Node& row, const SkillLook& skill) {
    const SkillButtonMono tile = SkillTile(row, skill, "use", 0);
    Node& node = tile.button.GetNode();
    CanvasGroup& selector = Layer(node, "selector", Fill(-8));
    Frame(selector.GetNode());
    return {tile, node.Add<CanvasGroup>(), selector};
}

} // namespace

UiSkillContainer& BuildSkillPanels(Node& screen) {
    Node& root = Group(screen, "skill_panels");
    Node& shop = Row(root, {.name = "skill_shop", .at = At(Anchor::BottomLeft, {32, 32}, {560, 230})});
    Node& battle = Row(root, {.name = "battle_skills", .at = At(Anchor::Bottom, {0, 32}, {560, 170})});
    auto& battlePanel = battle.Add<UiInGameSkillPanel>(battle.Add<CanvasGroup>());

    const DialogParts dialog =
        Dialog(root, {.name = "prebattle", .size = {860, 580}, .title = Tr("SKILLS"), .closable = true});
    Node& offers = Row(dialog.body, {.at = Along(Edge::Top, 240), .spacing = 32});
    const ButtonParts start = Button(dialog.body, {.name = "prebattle_start",
                                                   .at = At(Anchor::Bottom, {0, 0}, {380, 120}),
                                                   .caption = Tr("BATTLE"),
                                                   .color = theme::gold});

    return root.Add<UiSkillContainer>(UiSkillContainer::Widgets{
        .InGameSkillPanel = battlePanel,
        .prebattleUiPanel = dialog.node.Add<PrebattleUiPanel>(dialog.group, start.button, *dialog.close),
        .battleButtons = ForEachSkill(battle, BattleButton),
        .buyButtons = ForEachSkill(shop, BuyButton),
        .prebattleButtons = ForEachSkill(offers, PrebattleButton)});
}

} // namespace game
