/*
 * Builds the column and the two kinds of node of the upgrade tree, one paid with coins and one
 * with an ad. Both go through BuildNode, which stacks a locked, an available and a purchased look
 * in one node and collects the widgets that the view component is then given. What is built later
 * is drawn over what came before, so the order of the calls in BuildNode decides what hides what.
 * Positions are counted from the medal's middle or the plate's lower edge.
 */
#include "scenes/garage/tree_nodes.h"

#include "engine/ui/kit.h"
#include "garage/tree/views/visual_upgrade_node.h"
#include "scenes/flourishes.h"
#include "scenes/garage/workshop.h"
#include "scenes/services/service_builders.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::Box;
using engine::BoxStyle;
using engine::CanvasGroup;
using engine::infinity;

/// No common screen holds a whole number of columns, so a cut one shows that the tree goes on.
constexpr float columnWidth = 352;
constexpr Vec2 nodeSize{272, 318};
constexpr float medalSize = 184;
constexpr float plateHeight = 156;

/// A square about the middle of the medal.
Placement OnMedal(float size, Vec2 offset = {0, 0}) {
    // Half of the size beyond the medal's lifts the upper edge, which keeps the centre 92 below
    // the node's top. For 330 the edge rises by 73 and the centre is 165 below that, at 92; for
    // 140 the edge sinks by 22 and the centre is 70 further down, at 92 again.
    return At(Anchor::Top, offset + Vec2{0, (size - medalSize) / 2}, {size, size}).WithPivot();
}

Placement Footer() {
    // Spans 18 to 84 above the node's lower edge. The three looks and the cost share this strip,
    // so the price fits the well or button drawn under it.
    return Along(Edge::Bottom, 66, {16, 0, 16, 18});
}

/// The plate for caption and price, and the medal that stands on it.
void Body(Node& look, Color plate, Color rim, Color face) {
    Card(look, {.at = Along(Edge::Bottom, plateHeight), .color = plate});
    Group(look, "rim", OnMedal(medalSize))
        .Add<Box>(rim, BoxStyle{.radius = infinity, .border = theme::outline, .relief = 0.5f, .shadow = 6});
    Group(look, "face", OnMedal(medalSize - 44))
        .Add<Box>(face, BoxStyle{.radius = infinity, .border = 5, .relief = -0.3f});
}

CanvasGroup& LockedLook(Node& node, Color accent) {
    CanvasGroup& group = Layer(node, "locked");
    Node& look = group.GetNode();
    Body(look, theme::panel, Lerp(theme::panel, accent, 0.6f), theme::card);
    Well(look, {.at = Footer(), .color = Lerp(theme::ink, accent, 0.25f)});
    Icon(look, {.at = OnMedal(60, {68, 62}), .picture = "icons/lock"});
    return group;
}

CanvasGroup& AvailableLook(Node& node, Color accent) {
    CanvasGroup& group = Layer(node, "available");
    Node& look = group.GetNode();
    // Comes before the body, so that plate and medal cover the middle of the rays. The glow of the
    // purchased look precedes its body for the same reason.
    BuildRays(look, OnMedal(330), theme::cream);
    Body(look, theme::card, accent, theme::cream);
    Group(look, "offer", Footer())
        .Add<Box>(accent, BoxStyle{.radius = 20, .border = 5, .lip = 7, .relief = 0.3f, .gloss = 0.3f});
    return group;
}

CanvasGroup& PurchasedLook(Node& node) {
    CanvasGroup& group = Layer(node, "purchased");
    Node& look = group.GetNode();
    Icon(look, {.at = OnMedal(340), .picture = "icons/glow", .color = theme::gold.WithAlpha(0.6f)});
    Body(look, theme::card, theme::gold, theme::Lighter(theme::gold, 0.7f));
    Node& row = Row(Well(look, {.at = Footer()}).GetNode(), {.spacing = 8, .padding = {14, 6}});
    Icon(row, {.at = Sized({42, 42}), .picture = "icons/check", .color = theme::gold});
    Label(row, {.caption = Tr("OWNED"), .size = 32, .color = theme::gold});
    return group;
}

/// The cost lies over the locked and the available look, and under the purchased one.
struct NodeParts {
    VisualUpgradeNode::Widgets widgets;
    Node& costArea;
    engine::Text& cost;
};

NodeParts BuildNode(Node& column, Color lockedAccent, Color accent, Picture costIcon, const Caption& cost) {
    // Puts the pivot on the medal's middle: 92 of 318 from the top gives a height of about 0.71.
    // It must follow medalSize and nodeSize, since the header promises this point to users of the
    // node.
    Node& node = Group(column, "node", Sized(nodeSize).WithPivot({0.5f, 1 - medalSize / 2 / nodeSize.y}));
    auto& button = node.Add<engine::Button>();
    CanvasGroup& locked = LockedLook(node, lockedAccent);
    CanvasGroup& available = AvailableLook(node, accent);

    Node& costArea = Group(node, "cost", Footer());
    Node& costRow = Row(costArea, {.spacing = 8, .padding = {14, 4, 14, 8}});
    Icon(costRow, {.at = Sized({44, 44}), .picture = costIcon});
    engine::Text& costText = Label(costRow, {.caption = cost, .size = 36});

    // Built after the cost, so that its opaque plate and the owned mark hide the price when this
    // look is shown.
    CanvasGroup& purchased = PurchasedLook(node);
    // Braced initialisers run from left to right, so caption, icon and burst are made in this
    // order, on top of all three looks. The caption spans 86 to 132 above the lower edge, between
    // the footer's end at 84 and the medal's start at 134. The burst's node has no size and is
    // thus a point on the medal's centre.
    return {
        .widgets = {.lockedCg = locked,
                    .availibleCg = available,
                    .purchasedCg = purchased,
                    .button = button,
                    .upgradeText = Label(node, {.at = Along(Edge::Bottom, 46, {16, 0, 16, 86}), .size = 32}),
                    .icon = Icon(node, {.at = OnMedal(108)}),
                    .burst = BuildSparks(Group(node, "burst", OnMedal(0)).SetLocalScale(0.6f))},
        .costArea = costArea,
        .cost = costText};
}

} // namespace

Node& BuildTreeColumn(Node& parent) {
    return Column(parent, {.name = "column", .at = Sized({columnWidth, 0}), .spacing = 44});
}

IVisualUpgradeNode& BuildGoldNode(Node& column, IUpgradeNode& upgradeNode) {
    // The cost starts empty, and its text is passed to the view beside the common widgets. An ad
    // node has a fixed caption instead, so its view doesn't get the text.
    const NodeParts parts = BuildNode(column, theme::disabled, theme::green, "icons/coin", {});
    return parts.widgets.button.GetNode().Add<VisualGoldBuyUpgradeNode>(upgradeNode, parts.widgets,
                                                                        parts.cost);
}

IVisualUpgradeNode& BuildAdNode(Node& column, IUpgradeNode& upgradeNode) {
    const NodeParts parts = BuildNode(column, theme::purple, theme::purple, "icons/play_ad", Tr("FREE"));
    // Takes the cost strip and not the whole node, which leaves medal and caption out of it.
    CoverWhileNoAd(parts.costArea, PLACEMENT_TYPE::NODE_UPGRADE);
    return parts.widgets.button.GetNode().Add<VisualUpgradeNode>(upgradeNode, parts.widgets);
}

} // namespace game
