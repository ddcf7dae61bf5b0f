#pragma once

#include "match/hud/widgets.h"
#include "match/services/vehicle_state_ui_handler.h"

#include <vector>

namespace game {

/// The nickname and health bar above one vehicle. It is anchored to the centre of its canvas.
class NameContaier : public engine::Component {
public:
    NameContaier(engine::CanvasGroup& cg, engine::Text& nameText, engine::Image& healthBar);

    void SetInfo(UIPlayerInfoPtr vehicle, Color barColor, Color nameColor);
    /// Hides it and lets go of its vehicle.
    void Clear();
    bool Shows(const UIPlayerInfoPtr& vehicle) const { return info == vehicle; }
    void UpdateHealth();
    void UpdatePosition();

private:
    engine::CanvasGroup& cg;
    engine::Text& nameText;
    engine::Image& healthBar;
    engine::RectTransform& rect;
    UIPlayerInfoPtr info;
};

/// Gives every vehicle on the field a plate, and keeps the plates above their vehicles.
class NamePanel : public engine::Component {
public:
    struct Settings {
        /// Used whenever a match needs more plates than any before it.
        std::function<NameContaier&(Node& parent)> plateTemplate;
        /// The bars of the player and their side, and of everybody else.
        Color allyColor;
        Color enemyColor;
        /// Every other name is white.
        Color playerNameColor;
    };

    NamePanel(engine::CanvasGroup& cg, Settings settings) : cg(cg), settings(std::move(settings)) {}

    void Init(std::function<TeamType()> getPlayerTeam);
    void OnLevelInit();
    void Show(bool val);
    void OnPlayerChange(const UIPlayerInfoPtr& info, PlayerChangeState state);

    void LateUpdate() override;

private:
    NameContaier* PlateOf(const UIPlayerInfoPtr& info) const;
    NameContaier& TakeNextPlate();
    bool IsAlly(const PlayerInfo& vehicle) const;

    engine::CanvasGroup& cg;
    Settings settings;
    std::function<TeamType()> getTeamType;
    std::vector<NameContaier*> containers;
    /// The plates before this one have been handed out in this match.
    std::size_t containerIterator = 0;
};

} // namespace game
