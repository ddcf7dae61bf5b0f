#pragma once

#include "contracts/common.h"
#include "contracts/stats.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

struct CarItem;

/// Edits one stat of the part that is previewed in the garage.
class DebugStatSlider : public engine::Component {
public:
    DebugStatSlider(engine::Slider& slider, engine::Text& valueText, StatType sType);

    /// Hides itself for a part without its stat.
    void OnPreview(CarItem& item);

    Event<CarItem&> OnStatUpdated;

private:
    void OnMoved(float value);
    void ShowValue(float value);

    engine::Slider& slider;
    engine::Text& valueText;
    StatType sType;
    CarItem* carItem = nullptr;
};

/// A slider for each stat, for trying values out. Nothing is saved.
class DebugStatPanel : public engine::Component {
public:
    explicit DebugStatPanel(std::vector<DebugStatSlider*> sliders) : sliders(std::move(sliders)) {}

    /// The action hears of every edit.
    void Init(const std::function<void(CarItem&)>& onEdited);
    void OnPreview(CarItem& item);

private:
    std::vector<DebugStatSlider*> sliders;
};

} // namespace game
