/*
 * Builds three league pop-ups: new parts, the opening of team mode, and a two-page explanation of
 * the leagues. Each takes a layer of its own, fills one or two pages from the same BuildPage, and
 * adds its content to the room above the message. FrameOf then ties the pages, the buttons and an
 * entrance animation together for the pop-up's class, which is added last to the layer's node. The
 * showpieces are passed in the order in which they should spring up.
 */
#include "scenes/lobby/league_dialogs.h"

#include "engine/ui/kit.h"
#include "garage/leagues/league_pop_ups.h"
#include "garage/shop/catalogue.h"
#include "scenes/flourishes.h"
#include "scenes/lobby/league_widgets.h"
#include "scenes/lobby/lobby_settings.h"
#include "scenes/motion.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

/// The same for all, because two may be open at once and the upper one should hide the lower.
constexpr Vec2 pageSize{1360, 860};
// Message and content are both placed by this height. The message takes 136 to 236 above the
// bottom of the body, and the content begins at 244, so a taller button pushes both up.
constexpr float buttonHeight = 124;
constexpr float contentDelay = 0.3f;

// Handles to one finished page. The references point into the scene, so a Page can be dropped once
// the pop-up is wired, but not used after its nodes are gone.
struct Page {
    // The body holds the content, the panel is what opens and closes, and the group lets a page be
    // shown or hidden by itself.
    DialogParts dialog;
    /// The room above the message.
    Node& content;
    engine::Button& button;
};

// `name` also names the button, with "_continue" added, so two pages of one pop-up need different
// names.
Page BuildPage(Node& popUp, const std::string& name, const Caption& title, Color color,
               const Caption& message) {
    const DialogParts dialog =
        Dialog(popUp, {.name = name, .size = pageSize, .title = title, .color = color});
    Node& content = Group(dialog.body, "content", Fill({0, 0, 0, buttonHeight + 120}));
    Label(dialog.body, {.at = Along(Edge::Bottom, 100, {20, 0, 20, buttonHeight + 12}),
                        .caption = message,
                        .color = theme::cream,
                        .wrap = true});
    const ButtonParts button =
        Button(dialog.body, {.name = name + "_continue",
                             .at = At(Anchor::Bottom, {0, 0}, {460, buttonHeight}).WithPivot(),
                             .caption = Tr("CONTINUE"),
                             .color = theme::gold,
                             .shines = true});
    return {dialog, content, button.button};
}

/// For a pop-up that opens on the page `first` with `showpieces` springing up, and closes from `last`.
LeaguePopUp::Frame FrameOf(engine::CanvasGroup& group, const Page& first, const Page& last,
                           const std::string& state, std::vector<Node*> showpieces) {
    // The clip is filed in the animator under `state`, and each pop-up here passes a name of its
    // own.
    auto& animator = group.GetNode().Add<engine::Animator>();
    animator.AddState(state, PopInTurn(std::move(showpieces), contentDelay));
    // With one page, `first` and `last` are the same, and its button is both the one that grows
    // and the one that closes. With two, the first page's button only grows as far as the frame is
    // concerned, and closing belongs to the last page.
    return {.cg = group,
            .anim = animator,
            .openingPart = first.dialog.panel,
            .closingPart = last.dialog.panel,
            .growingButton = first.button,
            .close = last.button,
            .openTime = LoadLobbySettings().popUpOpenTime};
}

/// `side` is -1 on the left and 1 on the right; the vehicles face the middle.
Node& BuildSquad(Node& parent, float side, Color color) {
    // The left card spans -620 to -160 and the right one 160 to 620, which leaves 30 units on
    // either side of the 260 wide swords between them.
    Node& card =
        Card(parent, {.name = "squad", .at = At(Anchor::Center, {side * 390, 0}, {460, 420}), .color = color})
            .GetNode();
    BuildRays(card, Sized({400, 400}), theme::white.WithAlpha(0.5f));
    // The scale is 1 on the left and -1 on the right. It mirrors the places as well as the
    // pictures, so the single vehicle at x = 105 is the one nearest the middle on both sides.
    Node& vehicles = Group(card, "vehicles").SetLocalScale({-side, 1});
    float lag = 0;
    for (const Vec2& place : {Vec2{-95, 100}, Vec2{-95, -90}, Vec2{105, 5}}) {
        // The lag grows inside the initializer, to 0.3, 0.6 and 0.9, so the three vehicles swing a
        // quarter of the 1.2 period apart.
        Icon(vehicles, {.at = At(Anchor::Center, place, {200, 200}), .picture = "icons/tank"})
            .GetNode()
            .Add<Bob>(Bob::Swing{.offset = {0, 5}, .period = 1.2f, .lag = lag += 0.3f});
    }
    return card;
}

/// The five emblems as a flight of steps.
std::vector<Node*> BuildLadder(Node& parent) {
    constexpr float stepWidth = 240;
    std::vector<Node*> gears;
    for (const LeagueType league : engine::EnumValues<LeagueType>()) {
        const auto rung = static_cast<float>(league);
        // Rung 2 is the middle one, so the steps stand at -504, -252, 0, 252 and 504 and take 1248
        // of the page's 1360. This holds for five leagues numbered from 0; another league would
        // need a new middle and narrower steps.
        const float x = (rung - 2) * (stepWidth + 12);
        // From 110 for the lowest league to 278 for the highest.
        const float height = 110 + 42 * rung;
        Node& step =
            Card(parent, {.name = "step", .at = At(Anchor::Bottom, {x, 0}, {stepWidth, height})}).GetNode();
        Label(step, {.at = Along(Edge::Top, 84, {16, 10, 16, 0}),
                     .caption = LeagueTitle(league),
                     .size = 30,
                     .wrap = true});
        // A child of `parent` and not of the step, so that it can spring up while the step stands
        // still.
        Node& gear = Icon(parent, {.at = At(Anchor::Bottom, {x, height - 6}, {196, 196}).WithPivot(),
                                   .picture = LeagueArt(league, "gear")})
                         .GetNode();
        Icon(gear, {.at = Sized({64, 64}), .picture = "icons/cup"});
        gears.push_back(&gear);
    }
    return gears;
}

void BuildRule(Node& row, const Picture& picture, const Caption& caption) {
    Node& card = Card(row, {.name = "rule"}).GetNode();
    // The rays and the picture share a centre 160 below the card's top: 10 + 300 / 2 and 60 + 200
    // / 2.
    BuildRays(card, At(Anchor::Top, {0, -10}, {300, 300}), theme::white.WithAlpha(0.35f));
    Icon(card, {.at = At(Anchor::Top, {0, -60}, {200, 200}), .picture = picture});
    Label(card, {.at = Along(Edge::Bottom, 150, {24, 0, 24, 24}), .caption = caption, .wrap = true});
}

} // namespace

LeagueNewPartsPopUp& BuildNewPartsPopUp(Node& parent) {
    engine::CanvasGroup& group = Layer(parent, "new_parts_pop_up");
    const Page page = BuildPage(group.GetNode(), "new_parts", Tr("NEW PARTS!"), theme::orange,
                                Tr("They are waiting for you in the garage."));

    constexpr int columns = 5;
    Node& rows = Column(page.content);
    // Set in the first pass of the loop, since 0 % 5 is 0, and so never null when a card is added.
    // Cards 0 to 4 share the first row, and card 5 starts the second.
    Node* row = nullptr;
    std::vector<LeagueNewPartsPopUp::Slot> slots;
    std::vector<Node*> cards;
    for (int i = 0; i < Catalogue::maxUnlocksPerLeague; ++i) {
        if (i % columns == 0)
            row = &Row(rows);
        Node& card = Card(*row, {.name = "part", .at = Sized({238, 222})}).GetNode();
        Icon(card,
             {.at = Fill({0, 0, 0, 40}), .picture = "icons/glow", .color = theme::white.WithAlpha(0.5f)});
        // The label ends 62 above the card's bottom and the icon begins at 66, so a picture cannot
        // run into the name.
        slots.push_back(
            {card, Group(card, "icon", Fill({16, 20, 16, 66})),
             Label(card, {.at = Along(Edge::Bottom, 44, {14, 0, 14, 18}), .size = theme::smallText})});
        cards.push_back(&card);
    }
    // The cards are copied into the frame for the entrance, while the slots are moved into the
    // pop-up.
    return group.GetNode().Add<LeagueNewPartsPopUp>(FrameOf(group, page, page, "GridItemsAppear", cards),
                                                    std::move(slots));
}

TeamModePanel& BuildTeamModePopUp(Node& parent) {
    engine::CanvasGroup& group = Layer(parent, "team_mode_pop_up");
    const Page page = BuildPage(group.GetNode(), "team_mode", Tr("TEAM MODE IS OPEN!"), theme::red,
                                Tr("Fight side by side. The last team afloat wins."));
    Node& blue = BuildSquad(page.content, -1, theme::blue);
    Node& red = BuildSquad(page.content, 1, theme::red);
    // Made after the squads, so that it lies over them, and last to spring up.
    Node& swords = Icon(page.content, {.at = Sized({260, 260}), .picture = "icons/swords"}).GetNode();
    swords.Add<engine::Pulse>();
    return group.GetNode().Add<TeamModePanel>(FrameOf(group, page, page, "Appear", {&blue, &red, &swords}));
}

LeagueUiTutorialPopUp& BuildLeagueExplanation(Node& parent) {
    engine::CanvasGroup& group = Layer(parent, "league_explanation");
    const Page ladder = BuildPage(group.GetNode(), "leagues", Tr("LEAGUES"), theme::blue,
                                  Tr("Collect cups to climb through five leagues of three divisions each."));
    const Page rules = BuildPage(group.GetNode(), "league_rules", Tr("LEAGUES"), theme::blue,
                                 Tr("The higher you climb, the tougher your rivals."));
    Node& row = Row(rules.content, {.spacing = 28});
    BuildRule(row, "icons/cup", Tr("Wins and kills earn cups"));
    BuildRule(row, "icons/skull", Tr("Defeats cost cups"));
    BuildRule(row, "icons/garage", Tr("Every league brings new parts"));
    // Both page groups go to the pop-up besides the frame, which knows only panels and buttons.
    // The pages have the same size and place, with the rules above the ladder.
    return group.GetNode().Add<LeagueUiTutorialPopUp>(
        FrameOf(group, ladder, rules, "GearAppear", BuildLadder(ladder.content)), ladder.dialog.group,
        rules.dialog.group);
}

} // namespace game
