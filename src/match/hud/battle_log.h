#pragma once

#include "engine/core/tween.h"
#include "match/hud/widgets.h"
#include "vehicles/player_info.h"

#include <queue>
#include <vector>

namespace game {

class KillLogController;

/// One line of the kill feed. It fades in, stays for its life time and fades out.
class LogLine : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        engine::Text& initiator;
        /// Stands before the victim: one picture for a kill, another for a death that nobody caused.
        engine::Image& cause;
        engine::Text& target;
    };
    struct Settings {
        float lifeTime = 0;
        Picture killIcon;
        Picture accidentIcon;
    };

    LogLine(const Widgets& widgets, const Settings& settings) : widgets(widgets), settings(settings) {}

    void Init(const SideColors& sideColors, std::function<void(LogLine&)> returnToPool);
    /// `killer` may be null.
    void Show(const PlayerInfo* killer, const PlayerInfo* victim);
    /// Hides it at once and hands it back.
    void OnReset();

private:
    void ShowName(engine::Text& text, const PlayerInfo* vehicle) const;

    Widgets widgets;
    Settings settings;
    SideColors colors;
    std::function<void(LogLine&)> onHide;
    engine::Tween fadeTween;
};

/// The kill feed: a fixed stock of lines, of which the oldest makes way when all are in use.
class BattleLog : public engine::Component {
public:
    /// The lines start out under `poolParent`.
    BattleLog(Node& poolParent, Node& logParent, std::vector<LogLine*> lines)
        : poolParent(poolParent), logParent(logParent), lines(std::move(lines)) {}

    void Init(const SideColors& sideColors, KillLogController& killLog);
    void OnReset();

private:
    void ShowLog(const PlayerInfoPtr& killer, const PlayerInfoPtr& victim);
    void ReturnToPool(LogLine& line);

    Node& poolParent;
    Node& logParent;
    std::vector<LogLine*> lines;
    std::queue<LogLine*> freeLogs;
    /// Those on the screen, oldest first.
    std::vector<LogLine*> logs;
};

} // namespace game
