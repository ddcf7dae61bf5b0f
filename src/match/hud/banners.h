#pragma once

#include "engine/core/tween.h"
#include "match/hud/widgets.h"
#include "vehicles/ui_player_info.h"

namespace game {

class UiAudioSystem;
struct GameFieldCallbacks;

struct BannerTiming {
    engine::Ease EaseUp = engine::Ease::OutBack;
    engine::Ease EaseDown = engine::Ease::InBack;
    /// Of the growing, and again of the shrinking.
    float aniMTime = 0;
    /// The real seconds for which it stays.
    float delayTime = 0;
};

/// A message that grows out of nothing, stays for a moment and shrinks away again.
class PopInBanner : public engine::Component {
public:
    /// Starts over from nothing; with false it stays away.
    void Show(bool val);

protected:
    explicit PopInBanner(const BannerTiming& timing);

private:
    void Hold();
    void Shrink();

    BannerTiming timing;
    engine::Tween scaleTween;
};

/// Tells the player whom they have destroyed, and how.
class FragVisualizer : public PopInBanner {
public:
    FragVisualizer(engine::Text& killLabel, engine::Text& playerName, const BannerTiming& timing)
        : PopInBanner(timing), killLabel(killLabel), playerName(playerName) {}

    void Init(UiAudioSystem& audio) { uiAudioSystem = &audio; }
    void OnFrag(KillType type, const UIPlayerInfo& victim);

private:
    engine::Text& killLabel;
    engine::Text& playerName;
    UiAudioSystem* uiAudioSystem = nullptr;
};

/// Opens the battle and, where there are sides, names the player's.
class StartBattleText : public PopInBanner {
public:
    StartBattleText(engine::Text& teamText, Node& teamContainer, const BannerTiming& timing)
        : PopInBanner(timing), teamText(teamText), teamContainer(teamContainer) {}

    void Init(const GameFieldCallbacks& callbacks, const SideColors& sideColors);
    void SetTeam(GameMode mode);

private:
    engine::Text& teamText;
    Node& teamContainer;
    const GameFieldCallbacks* fieldCallbacks = nullptr;
    SideColors colors;
};

/// Names the side that has scored.
class GoalText : public PopInBanner {
public:
    GoalText(engine::Text& goalText, const BannerTiming& timing) : PopInBanner(timing), goalText(goalText) {}

    void Init(const SideColors& sideColors) { colors = sideColors; }
    void ShowGoalText(TeamType team);

private:
    engine::Text& goalText;
    SideColors colors;
};

} // namespace game
