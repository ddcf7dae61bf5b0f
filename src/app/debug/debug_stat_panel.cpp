/*
 * Lets the stats of a previewed part be changed with sliders. The panel hands the part to each of
 * its sliders, and a slider shows itself only if the part has its stat. Moving it writes the value
 * into the part and raises OnStatUpdated, which reaches the handler given to Init.
 */
#include "app/debug/debug_stat_panel.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "vehicles/parts/shop_item.h"

namespace game {

DebugStatSlider::DebugStatSlider(engine::Slider& slider, engine::Text& valueText, StatType sType)
    : slider(slider), valueText(valueText), sType(sType) {
    slider.onValueChanged.Subscribe(*this, &DebugStatSlider::OnMoved);
    // Stays hidden until a part with this stat is previewed.
    GetNode().SetActive(false);
}

void DebugStatSlider::OnPreview(CarItem& item) {
    // Null if the part lacks the stat, which also guards the at() calls below. The pointer is kept
    // until the next preview, so the part has to live that long.
    carItem = item.stats.contains(sType) ? &item : nullptr;
    GetNode().SetActive(carItem != nullptr);
    if (carItem) {
        // Merely looking at a part must not clamp its stat to the slider's range.
        slider.SetValueWithoutNotify(item.stats.at(sType));
        ShowValue(item.stats.at(sType));
    }
}

void DebugStatSlider::OnMoved(float value) {
    if (!carItem)
        return;
    ShowValue(value);
    // Written before the event is raised, so that listeners find the new value in the part.
    carItem->UpdateStats(sType, value);
    OnStatUpdated.Raise(*carItem);
}

void DebugStatSlider::ShowValue(float value) {
    // Three significant digits: 12.345 becomes 12.3, 0.5 stays 0.5, and 1234 turns into 1.23e+03.
    valueText.SetText(fmt::format("{:.3g}", value));
}

void DebugStatPanel::Init(const std::function<void(CarItem&)>& onEdited) {
    for (DebugStatSlider* slider : sliders)
        slider->OnStatUpdated.Subscribe(*this, onEdited);
}

void DebugStatPanel::OnPreview(CarItem& item) {
    for (DebugStatSlider* slider : sliders)
        slider->OnPreview(item);
}

} // namespace game
