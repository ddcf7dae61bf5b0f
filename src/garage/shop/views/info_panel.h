#pragma once

#include "contracts/stats.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

// The figures of one part, and of the whole vehicle.
namespace game {

struct CarItem;

/// The part of a line that shows what the next level brings.
struct UpgradeStatContainer {
    void Show(bool val) const;

    engine::CanvasGroup& cg;
    engine::Text& statsVal;
};

/// One stat, as a figure and as a gauge.
class StatLine : public engine::Component {
public:
    struct Widgets {
        engine::Text& statText;
        engine::Image& gauge;
        UpgradeStatContainer upgradeContainer;
    };

    /// `fullValue` fills the gauge. With `timeTransfer` the stat is a reload speed, shown as seconds.
    StatLine(const Widgets& widgets, float fullValue, bool timeTransfer)
        : widgets(widgets), fullValue(fullValue), TimeTransfer(timeTransfer) {}

    void SetStat(float val);
    void SetStat(float val, float nextStat);
    void ShowNextStat(bool val) { widgets.upgradeContainer.Show(val); }

private:
    std::string Format(float val) const;

    Widgets widgets;
    float fullValue;
    bool TimeTransfer;
};

using StatLines = std::map<StatType, StatLine*>;

/// The name, level and stats of the previewed part.
class InfoPanel : public engine::Component {
public:
    InfoPanel(engine::Text& partName, engine::Text& partLevel, StatLines stats)
        : partName(partName), partLevel(partLevel), stats(std::move(stats)) {}

    void OnPreview(CarItem& item);
    void UpdateInfoPanel(const CarItem& item);

    Event<CarItem&> onItemPreviewed;

private:
    static void UpdateStats(const CarItem& item, StatType stat, StatLine& line);

    engine::Text& partName;
    engine::Text& partLevel;
    StatLines stats;
};

/// The stats of the player's vehicle.
class UiTotalStatsPanel : public engine::Component {
public:
    explicit UiTotalStatsPanel(StatLines statsContainer) : statsContainer(std::move(statsContainer)) {}

    void OnStatChange(const StatTable& stats);

private:
    StatLines statsContainer;
};

} // namespace game
