/*
 * Writes the figures of a part and the vehicle's totals into lines of text and gauges. `OnPreview`
 * sets the name, has `UpdateInfoPanel` refresh the level and the lines, and then raises
 * `onItemPreviewed`. After an upgrade `UpdateInfoPanel` can be called alone, since the name stays
 * the same.
 */
#include "garage/shop/views/info_panel.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vehicles/parts/reload_time.h"
#include "vehicles/parts/shop_item.h"

#include <cmath>

namespace game {

void UpgradeStatContainer::Show(bool val) const {
    cg.alpha = val ? 1 : 0;
    // Inactive, it leaves its room in the line to the present value.
    cg.GetNode().SetActive(val);
}

void StatLine::SetStat(float val) {
    widgets.statText.SetText(Format(val));
    widgets.gauge.fillAmount = val / fullValue;
}

void StatLine::SetStat(float val, float nextStat) {
    SetStat(val);
    widgets.upgradeContainer.statsVal.SetText(Format(nextStat));
}

std::string StatLine::Format(float val) const {
    if (!TimeTransfer)
        return fmt::format("{:g}", val);
    // Rounds to hundredths: a time of 1.2345 gives 123 and prints as "1.23s", while 1.5 prints as
    // "1.5s", because `{:g}` drops trailing zeros.
    const float hundredths = std::nearbyint(ReloadTimeOf(val) * 100);
    return fmt::format("{:g}s", hundredths / 100);
}

void InfoPanel::OnPreview(CarItem& item) {
    partName.SetText(item.partName);
    UpdateInfoPanel(item);
    onItemPreviewed.Raise(item);
}

void InfoPanel::UpdateInfoPanel(const CarItem& item) {
    partLevel.SetText(fmt::format("LVL {}", item.itemUpgradeData.level));
    for (const auto& [stat, line] : stats) {
        const bool hasStat = item.stats.contains(stat);
        line->GetNode().SetActive(hasStat);
        if (hasStat)
            UpdateStats(item, stat, *line);
    }
}

void InfoPanel::UpdateStats(const CarItem& item, StatType stat, StatLine& line) {
    // The next figure needs an owned part, a further level and a table that holds this stat;
    // otherwise the line shows the present value alone.
    const StatTable* next = item.isUnlocked ? item.GetNextUpgradeStats() : nullptr;
    const bool grows = next && next->contains(stat);
    line.ShowNextStat(grows);
    if (grows)
        line.SetStat(item.stats.at(stat), next->at(stat));
    else
        line.SetStat(item.stats.at(stat));
}

void UiTotalStatsPanel::OnStatChange(const StatTable& stats) {
    // `at` throws when the totals lack a stat that has a line here.
    for (const auto& [stat, line] : statsContainer)
        line->SetStat(stats.at(stat));
}

} // namespace game
