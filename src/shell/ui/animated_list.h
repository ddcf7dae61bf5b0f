#pragma once

#include "contracts/common.h"
#include "engine/core/easing.h"
#include "engine/ui/layout.h"

#include <array>
#include <vector>

namespace game {

/// A column that stacks its children from the top and stretches them to its width. They glide to their
/// places instead of jumping, and a new one slides in. Inactive children keep their room.
class AnimatedList : public engine::Component, public engine::ILayoutElement, public engine::ILayoutGroup {
public:
    struct Settings {
        engine::Insets padding = {};
        float spacing = 0;
        /// The seconds that a move takes; with 0 the children jump.
        float animSpeed = 0.25f;
        engine::Ease ease = engine::Ease::OutCubic;
        /// From where a new child comes, seen from its place.
        Vec2 newElementOffset{0, 0};
        Vec2 flexibleSize{0, 0};
        int layoutPriority = 0;
    };

    explicit AnimatedList(const Settings& settings) : settings(settings), rect(engine::RectOf(GetNode())) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    engine::LayoutSizes GetLayoutSizes(engine::Axis axis) const override;
    int LayoutPriority() const override { return settings.layoutPriority; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    struct ChildData {
        Ref<engine::RectTransform> Transform;
        bool IsNew = true;
    };

    void OnEnable() override;
    float RowWidth() const { return rect.Size().x - settings.padding.Total().x; }
    void GatherChildren();
    void Place(ChildData& child, Vec2 position, Vec2 size) const;

    Settings settings;
    engine::RectTransform& rect;
    /// Without those that layout ignores.
    std::vector<ChildData> childrenData;
    Vec2 minSize{0, 0};
    Vec2 preferredSize{0, 0};
};

} // namespace game
