/*
 * Decides which parts of the tree need a new layout and works out their sizes. A change climbs to
 * the outermost group it can affect, and that root waits in the UI system's list until it is
 * rebuilt. A rebuild finishes the widths before it starts on the heights, so heights may depend on
 * widths. Groups and the rebuild both ask `MeasureLayout`, which merges what a node's components
 * and its own rectangle want into one answer.
 */
#include "engine/ui/layout.h"

#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T, typename Visit>
void ForEachActive(const Node& node, Visit visit) {
    for (Component* component : node.Components())
        if (T* found = dynamic_cast<T*>(component); found && component->IsActive())
            visit(*found);
}

bool IsFitted(const Node& node, Axis axis) {
    const auto* fitter = ActiveOn<ContentSizeFitter>(node);
    return fitter && fitter->Fits(axis);
}

/// One of the three sizes, and the priority of the element that named it.
struct Opinion {
    // A higher priority replaces the value even with a smaller one; equal priorities keep the
    // larger. After 100 at priority 0, 60 at priority 1 gives 60, and then 80 at priority 1 gives
    // 80.
    void Hear(float otherValue, float otherPriority) {
        if (otherValue < 0 || otherPriority < priority)
            return;
        value = otherPriority > priority ? otherValue : std::max(value, otherValue);
        priority = otherPriority;
    }

    // Tells a size of 0 that was asked for from no opinion at all.
    bool IsGiven() const { return priority > -infinity; }

    float value = 0;
    float priority = -infinity;
};

// Children go first, because a group's own sizes are made up from theirs.
void GatherSizes(const Node& node, Axis axis) {
    if (ActiveOn<ILayoutGroup>(node))
        for (const RectTransform* child : LayoutChildren(node))
            GatherSizes(child->GetNode(), axis);
    ForEachActive<ILayoutElement>(node, [&](ILayoutElement& element) {
        if (axis == Axis::Horizontal)
            element.CalculateLayoutInputHorizontal();
        else
            element.CalculateLayoutInputVertical();
    });
}

// The group places its children before the descent, because each nested group divides the length
// it has just been given. The descent ends at a node without a group; groups below that are roots
// of their own.
void HandOutSizes(const Node& node, Axis axis) {
    auto* group = ActiveOn<ILayoutGroup>(node);
    if (!group)
        return;
    if (axis == Axis::Horizontal)
        group->SetLayoutHorizontal();
    else
        group->SetLayoutVertical();
    for (const RectTransform* child : LayoutChildren(node))
        HandOutSizes(child->GetNode(), axis);
}

} // namespace

void LayoutElement::SetIgnoreLayout(bool value) {
    def.ignoreLayout = value;
    OnEnable();
}

LayoutSizes LayoutElement::GetLayoutSizes(Axis axis) const {
    return axis == Axis::Horizontal ? def.width : def.height;
}

// The parent is marked separately because the climb from an ignored node stops at the node itself,
// and the parent still has to close or open the gap.
void LayoutElement::OnEnable() {
    MarkLayoutForRebuild(GetNode());
    if (Node* parent = GetNode().Parent())
        MarkLayoutForRebuild(*parent);
}

void LayoutElement::OnDisable() {
    OnEnable();
}

void ContentSizeFitter::OnEnable() {
    MarkLayoutForRebuild(GetNode());
}

LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis) {
    Opinion min, preferred, flexible;
    const auto hear = [&](const LayoutSizes& sizes, float priority) {
        min.Hear(sizes.min, priority);
        preferred.Hear(sizes.preferred, priority);
        flexible.Hear(sizes.flexible, priority);
    };
    ForEachActive<ILayoutElement>(rect.GetNode(), [&](const ILayoutElement& element) {
        hear(element.GetLayoutSizes(axis), static_cast<float>(element.LayoutPriority()));
    });

    constexpr float ownPriority = 0.5f;
    const float own = rect.OwnSize()[IndexOf(axis)];
    // Fills in for a missing or weaker preferred size. A fitted axis is left out, since its length
    // is the result of an earlier fit and would keep the node from shrinking again.
    if (own > 0 && preferred.priority < ownPriority && !IsFitted(rect.GetNode(), axis))
        hear({own, own, 0}, ownPriority);

    // An empty node without a size measures {0, 0, 1} and so takes a share of the spare room. The
    // preferred size is raised to the minimum, which stacks rely on when they interpolate between
    // the two.
    const bool takesWhatIsLeft = !preferred.IsGiven() && !flexible.IsGiven();
    return {min.value, std::max(min.value, preferred.value), takesWhatIsLeft ? 1 : flexible.value};
}

// A positive flexible share outweighs the rest: such a node is stretched even if it has a size.
bool HasOwnLength(const RectTransform& rect, Axis axis) {
    const auto* element = ActiveOn<LayoutElement>(rect.GetNode());
    const LayoutSizes sizes = element ? element->GetLayoutSizes(axis) : LayoutSizes{};
    return sizes.flexible <= 0 &&
           (sizes.preferred >= 0 || rect.OwnSize()[IndexOf(axis)] > 0 || IsFitted(rect.GetNode(), axis));
}

bool IsIgnoredByLayout(const Node& node) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->IsEnabled() && element->IgnoreLayout();
}

std::vector<RectTransform*> LayoutChildren(const Node& node) {
    std::vector<RectTransform*> children;
    for (const Node* child : node.Children())
        if (auto* rect = ActiveOn<RectTransform>(*child); rect && !IsIgnoredByLayout(*child))
            children.push_back(rect);
    return children;
}

void MarkLayoutForRebuild(Node& node) {
    if (!node.IsActiveInHierarchy())
        return;
    Node* root = &node;
    // Climbs as long as a parent's group places this node, since a new size here can shift
    // everything up to the outermost group.
    while (root->Parent() && ActiveOn<ILayoutGroup>(*root->Parent()) && !IsIgnoredByLayout(*root))
        root = root->Parent();
    // Nothing above places the node and it has neither group nor fitter, so there is nothing to
    // lay out.
    if (root == &node && !node.Get<ILayoutGroup>() && !node.Get<ContentSizeFitter>())
        return;

    UiSystem& system = UiSystem::Instance();
    const auto isRoot = [&](const Ref<Node>& stale) { return stale.Get() == root; };
    // Each root is queued once. The root being laid out is skipped, or the sizes set by its own
    // pass would queue it again.
    if (root != system.layoutInProgress && std::ranges::none_of(system.staleLayouts, isRoot))
        system.staleLayouts.push_back(root);
}

void RebuildLayout(Node& root) {
    RectTransform& rect = RectOf(root);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        GatherSizes(root, axis);
        // Between the two steps: the length needs the gathered sizes, and the children must be
        // handed their parts of the new length.
        if (IsFitted(root, axis))
            rect.TakeLength(axis, MeasureLayout(rect, axis).preferred);
        HandOutSizes(root, axis);
    }
}

void ForceLayout() {
    UiSystem::Instance().Layout();
}

} // namespace engine
