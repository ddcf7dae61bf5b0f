/*
 * Shows kills as fading lines from a fixed pool. ShowLog moves a line from freeLogs to logs and
 * starts its tween; the end of that tween, or an early reset, sends it back through onHide to
 * ReturnToPool. Init has to run first, as it fills the pool and sets onHide.
 */
#include "match/hud/battle_log.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "match/services/kill_log_controller.h"

namespace game {

void LogLine::Init(const SideColors& sideColors, std::function<void(LogLine&)> returnToPool) {
    colors = sideColors;
    onHide = std::move(returnToPool);
    widgets.cg.alpha = 0;
}

void LogLine::Show(const PlayerInfo* killer, const PlayerInfo* victim) {
    constexpr float fadeTime = 0.2f;
    ShowName(widgets.initiator, killer);
    ShowName(widgets.target, victim);
    widgets.cause.picture = killer ? settings.killIcon : settings.accidentIcon;
    // The life time includes the fade-in but not the fade-out: with a lifeTime of 3, the line
    // takes 0.2 + 2.8 + 0.2 = 3.2 seconds.
    fadeTween = Sequence(*this)
                    .Append(FadeTo(widgets.cg, 1, fadeTime))
                    .AppendInterval(settings.lifeTime - fadeTime)
                    .Append(FadeTo(widgets.cg, 0, fadeTime))
                    .OnComplete([this] { OnReset(); });
}

void LogLine::OnReset() {
    fadeTween.Kill();
    widgets.cg.alpha = 0;
    onHide(*this);
}

void LogLine::ShowName(engine::Text& text, const PlayerInfo* vehicle) const {
    text.GetNode().SetActive(vehicle != nullptr);
    if (!vehicle)
        return;
    text.SetText(vehicle->nickname);
    text.color = colors.Of(vehicle->teamType);
}

void BattleLog::Init(const SideColors& sideColors, KillLogController& killLog) {
    killLog.ShowKillLog.Subscribe(*this, &BattleLog::ShowLog);
    for (LogLine* line : lines) {
        line->Init(sideColors, [this](LogLine& hidden) { ReturnToPool(hidden); });
        freeLogs.push(line);
    }
}

void BattleLog::OnReset() {
    // Each reset takes its line out of logs by way of ReturnToPool, which is what ends the loop.
    while (!logs.empty())
        logs.back()->OnReset();
}

void BattleLog::ShowLog(const PlayerInfoPtr& killer, const PlayerInfoPtr& victim) {
    // Resetting the oldest line puts it into freeLogs, so that front() below has a line to take.
    if (freeLogs.empty())
        logs.front()->OnReset();
    LogLine& line = *freeLogs.front();
    freeLogs.pop();
    logs.push_back(&line);
    line.GetNode().SetParent(logParent);
    line.Show(killer.get(), victim.get());
}

void BattleLog::ReturnToPool(LogLine& line) {
    std::erase(logs, &line);
    line.GetNode().SetParent(poolParent);
    freeLogs.push(&line);
}

} // namespace game
