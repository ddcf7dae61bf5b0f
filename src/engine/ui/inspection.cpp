/*
 * Reports what is on the screen and where a pointer would reach it, using the same lookups,
 * `ControlAt` and `BlockerAt`, as the input router. The two listing functions walk the canvases in
 * sorted order and each node before its children. Buttons are then described one by one: a press
 * point is found by trying points on the visible part, and a wheel hint by finding a reachable
 * point on the scroll view around them. Nothing is kept between calls, so a result holds only for
 * the moment it was taken.
 */
#include "engine/ui/inspection.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"

#include <algorithm>

namespace engine::inspection {
namespace {

/// The shares of a box at which presses are tried, best first.
constexpr float probes[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};

template <typename T>
void CollectShown(const Node& node, std::vector<T*>& found) {
    // Parallel or zero axes mean that the node is squashed to no area, and its children with it,
    // so the whole branch is left out.
    const Transform& toWorld = node.LocalToWorld();
    if (Cross(toWorld.xAxis, toWorld.yAxis) == 0)
        return;
    if (T* match = ActiveOn<T>(node))
        found.push_back(match);
    for (const Node* child : node.Children())
        if (IsWalked(*child))
            CollectShown(*child, found);
}

template <typename T>
std::vector<T*> AllShown() {
    std::vector<T*> found;
    for (const Canvas* canvas : UiSystem::Instance().SortedCanvases())
        if (IsShown(canvas->GetNode()))
            CollectShown(canvas->GetNode(), found);
    return found;
}

// Boxes spanning 0 to 100 and 60 to 160 share 60 to 100.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    if (!a.Overlaps(b))
        return std::nullopt;
    return Rect{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// What the screen's edges and the clips above leave of a widget.
std::optional<Rect> VisiblePart(const Widget& widget) {
    std::optional<Rect> part =
        Intersection(widget.GetRect().ScreenRect(), {{0, 0}, Input::Instance().screenSize});
    // Each clip above narrows the part further, and the walk stops as soon as nothing is left.
    for (const Node* node = widget.GetNode().Parent(); node && part; node = node->Parent())
        if (const auto* clip = ActiveOn<Clip>(*node))
            part = Intersection(*part, clip->GetRect().ScreenRect());
    return part;
}

template <typename Reaches>
std::optional<Vec2> FindPoint(const Widget& widget, Reaches reaches) {
    // Probing the visible part rather than the whole box helps with widgets that are half clipped.
    // A part from 100 to 300 is tried at x 200, 150, 250, 116 and 284, on the middle row first.
    if (const std::optional<Rect> part = VisiblePart(widget))
        for (const float y : probes)
            for (const float x : probes)
                if (const Vec2 point = part->min + part->Size() * Vec2{x, y}; reaches(point))
                    return point;
    return std::nullopt;
}

std::optional<ScrollHint> HintFor(const Control& control) {
    // The search starts at the parent, so a control is not taken for its own scroll view.
    const auto* view = ActiveAbove<ScrollView>(control.GetNode().Parent());
    if (!view || !view->IsInteractable())
        return std::nullopt;
    const int axis = IndexOf(view->GetAxis());
    const Rect window = view->GetRect().ScreenRect();
    const float centre = control.GetRect().ScreenRect().Center()[axis];
    // Only the centre counts: a control whose centre is in the window gets no hint, even if its
    // edge is cut off.
    if (centre >= window.min[axis] && centre <= window.max[axis])
        return std::nullopt;

    // The nearest scroll view above the blocker must be this one, because the router picks the
    // receiver of a wheel event in the same way. A nested view would otherwise take the wheel.
    const std::optional<Vec2> point = FindPoint(*view, [&](Vec2 probe) {
        const Widget* blocker = BlockerAt(probe);
        return blocker && ActiveAbove<ScrollView>(&blocker->GetNode()) == view;
    });
    if (!point)
        return std::nullopt;
    // Vertical content starts at the top, where y is high, and horizontal content at the left,
    // where x is low. A control above the window or left of it therefore gives 1, and one below or
    // to the right gives -1.
    const bool isTowardStart = (centre > window.max[axis]) == (view->GetAxis() == Axis::Vertical);
    return ScrollHint{*point, {0, isTowardStart ? 1 : -1}};
}

bool IsLegible(const Text& text) {
    return !text.GetText().empty() && text.color.a > 0;
}

VisibleButton Describe(Control& control) {
    VisibleButton button{.control = &control,
                         .nodeName = control.GetNode().name,
                         .screenRect = control.GetRect().ScreenRect(),
                         .interactable = control.IsInteractable(),
                         .pressPoint = PressPoint(control),
                         .scrollHint = HintFor(control)};
    std::vector<Text*> texts;
    CollectShown(control.GetNode(), texts);
    // A text belongs to the nearest control above it, so the label of a control nested in this one
    // is not counted here.
    for (const Text* text : texts)
        if (IsLegible(*text) && ActiveAbove<Control>(&text->GetNode()) == &control)
            button.texts.push_back(text->GetText());
    if (!button.texts.empty())
        button.label = button.texts.front();
    return button;
}

} // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    // Some part must be visible, but the rectangle returned is the whole one, unclipped.
    for (const Text* text : AllShown<Text>())
        if (IsLegible(*text) && VisiblePart(*text))
            texts.push_back({text->GetText(), text->GetNode().name, text->GetRect().ScreenRect()});
    return texts;
}

std::vector<VisibleButton> VisibleButtons() {
    std::vector<VisibleButton> buttons;
    // Other controls, such as sticks and scroll views, are passed over.
    for (Control* control : AllShown<Control>())
        if (dynamic_cast<Button*>(control) || dynamic_cast<InputField*>(control) ||
            dynamic_cast<Slider*>(control))
            buttons.push_back(Describe(*control));
    return buttons;
}

std::optional<Vec2> PressPoint(const Control& control) {
    if (!control.IsInteractable())
        return std::nullopt;
    const auto reaches = [&](Vec2 point) { return ControlAt(point) == &control; };
    // A stick deflects as soon as it is pressed off its centre, so the centre is tried before the
    // general probes.
    if (const auto* stick = dynamic_cast<const Joystick*>(&control);
        stick && reaches(stick->ScreenPointFor({0, 0})))
        return stick->ScreenPointFor({0, 0});
    return FindPoint(control, reaches);
}

} // namespace engine::inspection
