/*
 * Draws and assembles dialogs and their title ribbons. A dialog is a layer over its parent holding
 * a dim and, above it, a panel; body, ribbon and close button are children of that panel, so they
 * move with it when it pops in. The order in which the nodes are made matters, since later ones
 * lie over earlier ones. Ribbon and close mark are painted from plain shapes and take their
 * measures from their rectangle or from fixed lengths.
 */
#include "engine/core/easing.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/ui/kit.h"
#include "engine/ui/pop_in.h"

#include <algorithm>

namespace engine::kit {
namespace {

constexpr float ribbonHeight = 112;
constexpr float maxRibbonWidth = 860;
constexpr float dialogMargin = 48;

/// A band whose swallow-tailed ends are folded behind it.
class RibbonCloth : public Graphic {
public:
    using Graphic::Graphic;

    // The tails come first, so that the band covers their inner ends.
    void Draw(Painter& painter) const override {
        DrawTail(painter, -1);
        DrawTail(painter, 1);
        DrawBox(painter, GetRect().LocalRect(), color,
                {.radius = 12, .border = theme::outline, .lip = 10, .relief = 0.5f, .shadow = 8});
    }

private:
    void DrawTail(Painter& painter, float side) const {
        const Rect& band = GetRect().LocalRect();
        // In band heights, outward and upward from the band's lower corner.
        const auto at = [&](float x, float y) {
            return Vec2{side > 0 ? band.max.x : band.min.x, band.min.y} + Vec2{side * x, y} * band.Size().y;
        };
        // On a band 112 high the tips reach about 69 outward, the inner ends run 45 in behind the
        // band, and the lower edge hangs 20 below it.
        const std::vector<Vec2> outline{at(0.36f, 0.24f), at(0.62f, 0.66f), at(-0.4f, 0.66f),
                                        at(-0.4f, -0.18f), at(0.62f, -0.18f)};
        // The outline begins at the notch, from where all of it can be seen, so it fills as a convex one
        // does.
        DrawConvex(painter, outline, theme::Darker(color, 0.6f), theme::Darker(color, 0.25f));
        // A dark triangle between the tail's lower edge and the band, which looks like the cloth
        // turning back. Its top lies slightly above the band's lower edge, so no gap shows.
        const Color foldColor = Lerp(theme::Darker(color, 1), theme::ink, 0.5f);
        DrawConvex(painter, {at(-0.4f, -0.18f), at(-0.05f, 0.05f), at(-0.4f, 0.05f)}, foldColor, foldColor);

        for (std::size_t i = 0; i < outline.size(); ++i)
            painter.DrawLine(outline[i], outline[(i + 1) % outline.size()], theme::outline, theme::ink);
    }
};

/// Drawn, not a picture, since the engine has no art of its own.
class CloseMark : public Widget {
public:
    void Draw(Painter& painter) const override {
        const Vec2 centre = GetRect().LocalRect().Center();
        // The wide dark stroke of both arms goes down before the narrow white one, which leaves a
        // rim of 5 on each side and no dark line across the middle.
        for (const auto& [width, color] : {std::pair{22.f, theme::ink}, {12.f, theme::white}})
            for (const Vec2& arm : {Vec2{14, 14}, Vec2{14, -14}})
                painter.DrawLine(centre - arm, centre + arm, width, color);
    }
};

engine::Button& CloseButton(Node& panel) {
    const ButtonParts close =
        Button(panel, {.name = "close", .at = At(Anchor::TopRight, {26, 30}, {96, 96}), .color = theme::red});
    // On the face and not on the button's node, so that the cross sinks with a press.
    close.face.Add<CloseMark>();
    return close.button;
}

} // namespace

RibbonParts Ribbon(Node& parent, const RibbonDef& def) {
    Node& node = Group(parent, def.name, def.at);
    Graphic& cloth = node.Add<RibbonCloth>(def.color);
    return {
        node,
        Label(node, {.name = "title", .at = Fill({36, 6, 36, 16}), .caption = def.caption, .size = def.size}),
        cloth};
}

DialogParts Dialog(Node& parent, const DialogDef& def) {
    CanvasGroup& group = Layer(parent, def.name);
    Node& node = group.GetNode();
    Dim(node);
    Node& panel = Panel(node, {.name = "panel", .at = Sized(def.size)}).GetNode();
    panel.Add<PopIn>(group);

    // The ribbon stands 50.4 above the panel and hangs 61.6 into it; with 36 of air the body
    // starts 97.6 below the panel's top.
    constexpr float rise = ribbonHeight * 0.45f;
    constexpr float underTitle = ribbonHeight - rise + 36;
    Node& body = Group(panel, "body", Fill({dialogMargin, underTitle, dialogMargin, dialogMargin}));
    // Leaves 170 free on each side, but never takes less than half the panel: 960 gives 620, 500
    // gives 250, and 1300 stops at 860.
    const Vec2 ribbonSize{std::min(std::max(def.size.x - 340, def.size.x / 2), maxRibbonWidth), ribbonHeight};
    const RibbonParts ribbon = Ribbon(
        panel, {.at = At(Anchor::Top, {0, rise}, ribbonSize), .caption = def.title, .color = def.color});
    // The close button is made last, after the ribbon, so it lies on top where they meet.
    return {node, group, panel, body, ribbon.label, def.closable ? &CloseButton(panel) : nullptr};
}

} // namespace engine::kit
