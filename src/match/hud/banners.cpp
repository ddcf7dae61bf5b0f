/*
 * Runs the short messages of a battle: a kill, the player's side at the start and a goal. Show
 * begins a chain in which the end of one step calls the next, from growing through Hold to Shrink,
 * until Show(false) switches the node off. OnFrag and ShowGoalText set their texts and call Show
 * themselves, while SetTeam leaves that to its caller.
 */
#include "match/hud/banners.h"

#include "contracts/field_callbacks.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/text.h"
#include "shell/sound/ui_audio_system.h"

namespace game {

PopInBanner::PopInBanner(const BannerTiming& timing) : timing(timing) {
    Show(false);
}

void PopInBanner::Show(bool val) {
    // A banner shown again halfway must drop its old chain, or the old Shrink would cut the new
    // message short.
    scaleTween.Kill();
    GetNode().SetLocalScale(0).SetActive(val);
    if (val)
        scaleTween =
            ScaleTo(GetNode(), 1, timing.aniMTime).SetEase(timing.EaseUp).OnComplete([this] { Hold(); });
}

void PopInBanner::Hold() {
    // Unscaled, so the wait keeps its length while game time is slowed.
    scaleTween = DelayedCall(*this, timing.delayTime, [this] { Shrink(); }).Unscaled();
}

void PopInBanner::Shrink() {
    scaleTween =
        ScaleTo(GetNode(), 0, timing.aniMTime).SetEase(timing.EaseDown).OnComplete([this] { Show(false); });
}

void FragVisualizer::OnFrag(KillType type, const UIPlayerInfo& victim) {
    uiAudioSystem->PlayFrag();
    killLabel.SetText(std::string(NameOf(type)));
    playerName.SetText(victim.playerInfo->nickname);
    Show(true);
}

void StartBattleText::Init(const GameFieldCallbacks& callbacks, const SideColors& sideColors) {
    fieldCallbacks = &callbacks;
    colors = sideColors;
}

void StartBattleText::SetTeam(GameMode mode) {
    const bool hasSides = mode == GameMode::TEAM || mode == GameMode::FOOTBALL;
    teamContainer.SetActive(hasSides);
    if (!hasSides)
        return;
    const bool isRed = fieldCallbacks->getTeamType() == TeamType::Red;
    teamText.SetText(isRed ? "RED" : "BLUE");
    teamText.color = isRed ? colors.redColor : colors.blueColor;
}

void GoalText::ShowGoalText(TeamType team) {
    const bool isRed = team == TeamType::Red;
    goalText.SetText(isRed ? "GOAL RED" : "GOAL BLUE");
    goalText.color = isRed ? colors.redColor : colors.blueColor;
    Show(true);
}

} // namespace game
