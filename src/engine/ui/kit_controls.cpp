/*
 * Builds the pieces a player operates: button, text field, slider and stick. Each builder makes a
 * node under the parent, adds child nodes for the looks, and then adds or hands back the
 * components that give them behaviour. A button's plate, face and veil hold a reference to the
 * same button component and read its state whenever they are drawn or adjusted, so nothing has to
 * notify them of a change. A further component on the plate resizes icon and caption when layout
 * settles the button's size.
 */
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/ui/kit.h"

#include <algorithm>

namespace engine::kit {
namespace {

constexpr float buttonLip = 13;
// Less than the lip, so at a depression of 1 a lip of 13 - 9 = 4 still shows under the button.
constexpr float buttonTravel = 9;
constexpr BoxStyle buttonStyle{
    .radius = 28, .border = theme::outline, .lip = buttonLip, .relief = 0.42f, .gloss = 0.3f, .shadow = 7};
constexpr Color disabledVeil = theme::disabled.WithAlpha(0.42f);

/// A button's slab. Its top sinks into its lip, it lights up under the mouse and is grey while disabled.
class ButtonPlate : public Box {
public:
    ButtonPlate(const engine::Button& button, Color color, bool shines)
        : Box(color, buttonStyle), button(button), shines(shines) {}

    // The box loses at its top exactly what its lip loses in thickness, so the bottom edge stays
    // put and the top surface keeps its height. For a plate 120 high, 120 - 13 = 107 above the lip
    // at rest and 111 - 4 = 107 when fully pressed.
    void Draw(Painter& painter) const override {
        const float sink = buttonTravel * button.Depression();
        const Rect box = Insets(0, sink, 0, 0).Inside(GetRect().LocalRect());
        BoxStyle pressed = style;
        pressed.lip -= sink;
        pressed.shadow *= 1 - button.Depression();
        const Color lit = theme::Lighter(color, 0.25f * button.Highlight());
        DrawBox(painter, box, button.interactable ? lit : theme::disabled, pressed);
        // Insetting by the radius at the sides keeps the streaks off the rounded corners. The
        // bottom inset uses the already thinned lip, so the glint stays on the top surface during
        // a press.
        if (shines && button.interactable)
            DrawShine(
                painter,
                Insets(style.radius, style.border, style.radius, style.border + pressed.lip).Inside(box));
    }

private:
    /// Two slanted streaks that cross the face and fade toward its sides.
    static void DrawShine(Painter& painter, const Rect& face) {
        constexpr float period = 3.2f;
        constexpr float crossingTime = 0.7f;
        // Seconds into the period, divided by the crossing time. It passes 1 after 0.7 s, and for
        // the other 2.5 s nothing is drawn.
        const float progress = Time::Cycle(period) * period / crossingTime;
        if (progress >= 1)
            return;
        const float unit = face.Size().y * 0.1f;
        const float slant = 3.5f * unit;
        // The streaks are 3 and 1 units wide with 1 between them, and lean over by 3.5, which
        // makes 8.5 units in all. On a face 100 high that is 85, so the start stops 85 short of
        // the right side and the leaning tip just touches it.
        const float start = Lerp(face.min.x, face.max.x - slant - 5 * unit, progress);
        const Color light = colors::white.WithAlpha(0.45f * std::sin(progress * pi));
        for (const auto& [left, right] :
             {std::pair{start, start + 3 * unit}, {start + 4 * unit, start + 5 * unit}})
            DrawConvex(painter,
                       {{left, face.min.y},
                        {right, face.min.y},
                        {right + slant, face.max.y},
                        {left + slant, face.max.y}},
                       light, light);
    }

    const engine::Button& button;
    bool shines;
};

/// Carries what is written on a button down with its top.
class ButtonFace : public Widget {
public:
    explicit ButtonFace(const engine::Button& button) : button(button) {}

    // Uses the same travel as the plate's sink; if the two differed, the writing would slide over
    // the surface during a press.
    void Adjust(Appearance& appearance) const override {
        appearance.transform.origin.y -= buttonTravel * button.Depression();
    }

private:
    const engine::Button& button;
};

/// Dulls what is written on a disabled button. Fading it instead would let its outlines show through.
class ButtonVeil : public Widget {
public:
    explicit ButtonVeil(const engine::Button& button) : button(button) {}

    // The face lies one outline's width inside the plate, so taking that width off the radius
    // keeps the corners parallel.
    void Draw(Painter& painter) const override {
        if (!button.interactable)
            painter.DrawRoundedBox(GetRect().LocalRect(), buttonStyle.radius - theme::outline, disabledVeil);
    }

private:
    const engine::Button& button;
};

/// Keeps a button's icon and caption in proportion to its size, which a row or column may settle only later.
class ButtonProportions : public Component, public ILayoutGroup {
public:
    // Applies the proportions at once, so the button looks right even before a layout pass reaches
    // it.
    ButtonProportions(const ButtonDef& def, const ButtonParts& parts)
        : parts(parts), textSize(def.textSize), iconSize(def.iconSize),
          isStacked(def.iconSide == IconSide::Above) {
        SetLayoutVertical();
    }

    // The sizes depend mainly on the face's height, which is settled only after the widths, so the
    // vertical step does all the work.
    void SetLayoutHorizontal() override {}

    void SetLayoutVertical() override {
        const Vec2 face = RectOf(parts.face).Size();
        // Stores the new size while comparing it with the old one. Without the early return, each
        // pass would place the icon and restyle the label again though nothing had changed.
        if (std::exchange(faceSize, face) == face)
            return;
        // A face 100 high gives an icon of 78 beside the caption or 60 above it, unless 0.76 of
        // the width is less.
        const float icon =
            iconSize > 0 ? iconSize : std::min(face.y * (isStacked ? 0.6f : 0.78f), face.x * 0.76f);
        parts.icon.GetRect().Place(Sized({icon, icon}));

        LabelStyle style = parts.label.Style();
        // For a face 100 high, a caption in line gets 14 + 42 = 56; a stacked one gets 22, raised
        // to the lower limit of 24.
        const float automatic =
            isStacked ? std::clamp(face.y * 0.22f, 24.f, 44.f) : std::min(14 + face.y * 0.42f, 92.f);
        style.size = textSize > 0 ? textSize : automatic;
        parts.label.SetStyle(style);
    }

private:
    ButtonParts parts;
    float textSize;
    float iconSize;
    bool isStacked;
    Vec2 faceSize{-1, -1};
};

// Only where both vertical anchors coincide is `sizeDelta.y` the height itself; between spread
// anchors it is a difference from the parent's. A height of 0 is left alone, so that a row or
// column can still choose it.
Placement AtLeastButtonHeight(Placement at) {
    if (at.anchorMin.y == at.anchorMax.y && at.sizeDelta.y > 0)
        at.sizeDelta.y = std::max(at.sizeDelta.y, theme::minButtonHeight);
    return at;
}

Box& Knob(Node& parent, float size) {
    const BoxStyle style{
        .radius = infinity, .border = 5, .lip = size * 0.07f, .relief = 0.9f, .shadow = size * 0.06f};
    return Group(parent, "handle", Sized({size, size})).Add<Box>(Color::Hex(0xdde5ff), style);
}

} // namespace

ButtonParts Button(Node& parent, const ButtonDef& def) {
    Node& node = Group(parent, def.name, AtLeastButtonHeight(def.at));
    // Names only a minimum, so a crowded column cannot squeeze the button below its own height,
    // while the preferred height still comes from the rectangle.
    node.Add<LayoutElement>(
        LayoutElementDef{.height = {.min = std::max(RectOf(node).OwnSize().y, theme::minButtonHeight)}});
    auto& button = node.Add<engine::Button>();
    button.fadesWhenDisabled = false;
    Box& plate = Group(node, "plate").Add<ButtonPlate>(button, def.color, def.shines);

    constexpr float edge = theme::outline;
    // Leaves out the outline and the lip, so icon and caption are centred on the top surface and
    // not on the whole slab.
    Node& face = Group(node, "face", Fill({edge, edge, edge, edge + buttonLip}));
    face.Add<ButtonFace>(button);
    // A sibling that follows the face and has the same placement, so that it covers the icon and
    // caption.
    Group(node, "veil", RectOf(face).GetPlacement()).Add<ButtonVeil>(button);
    Node& content = def.iconSide == IconSide::Above
                        ? Column(face, {.name = "content", .spacing = 0, .padding = {10, 4}})
                        : Row(face, {.name = "content", .spacing = 12, .padding = {16, 0}});
    Image& icon = Icon(content, {.picture = def.icon});
    Text& label = Label(content, {.caption = def.caption});
    // The row places its children in their order, so the first one ends up on the left.
    if (def.iconSide == IconSide::Right)
        label.GetNode().SetSiblingIndex(0);
    icon.GetNode().SetActive(bool(def.icon));
    // Layout skips inactive nodes, so an icon alone is centred without a gap for the empty label.
    // A caption with `bind` keeps its label active even while `text` is empty.
    label.GetNode().SetActive(!def.icon || !def.caption.text.empty() || def.caption.bind);

    const ButtonParts parts{node, button, label, icon, face, content, plate};
    // Must come after the icon and label exist, because its constructor sizes both. The plate
    // fills the button and so changes size along with it.
    plate.GetNode().Add<ButtonProportions>(def, parts);
    return parts;
}

InputField& TextField(Node& parent, const TextFieldDef& def) {
    constexpr float margin = 32;
    Node& node = Pill(parent, {def.name, def.at}).GetNode();
    const float iconSize = def.icon ? 1.3f * def.size : 0;
    if (def.icon)
        Icon(node, {.at = At(Anchor::Right, {-margin / 2, 0}, {iconSize, iconSize}), .picture = def.icon});
    // With text of 40 the icon is 52 wide and covers 16 to 68 from the right end; the label stops
    // at 84, which leaves 16 between them.
    Text& label =
        Label(node, {.at = Fill({margin, 0, margin + iconSize, 0}), .size = def.size, .align = Anchor::Left});
    return node.Add<InputField>(label, def.characterLimit);
}

engine::Slider& Slider(Node& parent, const SliderDef& def) {
    constexpr float trackHeight = 32;
    constexpr float knobSize = 60;
    Node& node = Group(parent, def.name, def.at);
    // The anchors meet in a line at half height, and the negative inset widens it by 16 each way
    // into a track 32 high.
    Image& fill = Bar(node, {.at = Between({0, 0.5f}, {1, 0.5f}, {0, -trackHeight / 2}), .color = def.color});
    Box& knob = Knob(node, knobSize);
    // The knob stands out 14 above and below the track, and should take presses there too.
    knob.blocksInput = true;
    return node.Add<engine::Slider>(fill, knob.GetRect(), def.range);
}

StickParts Stick(Node& parent, const StickDef& def) {
    Node& node = Group(parent, def.name, def.at);
    Placement rest = At(def.anchor, def.offset, def.size);
    // With the pivot in the middle, `offset` moves the ring's centre whichever anchor is used.
    rest.pivot = {0.5f, 0.5f};
    Node& ring = Group(node, "background", rest);
    if (def.ring)
        Icon(ring, {.name = "ring", .at = Sized(def.ring.Size()), .picture = def.ring});

    // A ring of 280 by 280 gets a handle of 128.8. In a flat one of 280 by 100 the height decides,
    // giving 92.
    Box& knob = Knob(ring, std::min(def.size.x * 0.46f, def.size.y * 0.92f));
    if (def.icon)
        Icon(knob.GetNode(),
             {.at = Between({0.19f, 0.22f}, {0.81f, 0.84f}), .picture = def.icon, .color = def.iconColor});
    return {node, {RectOf(ring), knob.GetRect()}};
}

} // namespace engine::kit
