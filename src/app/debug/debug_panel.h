#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

class DebugButton;
class GameManager;

/// What the debug panel tampers with.
struct DebugTargets {
    GameManager& gm;
    /// The battle interface and the name plates.
    engine::CanvasGroup& uICanvas;
    Node& nameCanvas;
};

/// The developer's cheats: cups, gold and parts, an instant win, and switches for ads, reloading and the
/// battle interface.
class DebugPanel : public engine::Component {
public:
    struct Widgets {
        /// What `Open` shows and `Close` hides.
        Node& tr;
        engine::Button &Open, &Close;
        engine::Button &AddCups, &AddDiv, &AddLeague, &RemoveCups, &RemoveDiv, &RemoveLeague;
        engine::Button &GoldButton, &skinsButton, &winLevel;
        DebugButton &EnableUI, &EnableNames, &NoAds, &FastReload;
    };

    struct Settings {
        /// Without it only the six ladder buttons work, and the panel is left as it was built.
        bool enable = true;
        // How the switches start.
        bool enableUi = true;
        bool enableNames = true;
        bool noAds1 = false;
        bool fastReload = false;
    };

    DebugPanel(const Widgets& widgets, const DebugTargets& targets, const Settings& settings);

private:
    void WireLadder();
    void WireCheats();
    void WireSwitches(const Settings& start);

    Widgets widgets;
    DebugTargets targets;
};

} // namespace game
