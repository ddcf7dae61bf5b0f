/*
 * Declares the panel that takes over when a match ends; its widgets are fixed at construction and
 * its actions arrive with Init. The calls go in the order Init, OnLevelInit, Show with the
 * results, and Hide on the way out. The two private methods serve as callbacks for the banner and
 * the results panel.
 */
#pragma once

#include "contracts/match_results.h"
#include "contracts/screens.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class FirstPlaceLabel;
class INameManager;
class ResultsGlobalPanel;
struct LeagueCallbacks;

/// The end of a match: the winner banner, if the results ask for it, and then the results.
class UiWinPanel : public engine::Component {
public:
    struct Collaborators {
        LeagueCallbacks& leagueCallbacks;
        Action goToMenu;
        Action restartLevel;
        Action MultiplyCoins;
        GameScreenQuery getScreen;
        INameManager& nameManager;
    };

    UiWinPanel(engine::CanvasGroup& bgImage, FirstPlaceLabel& fistPlaceLabel, ResultsGlobalPanel& globalPanel,
               float fadeSpeed)
        : bgImage(bgImage), fistPlaceLabel(fistPlaceLabel), globalPanel(globalPanel), fadeSpeed(fadeSpeed) {}

    WinUiCallbacks Init(const Collaborators& with);
    void OnLevelInit(bool tutorial);
    void Show(const MatchResults& results);
    void Hide();

private:
    void GoToMenu();
    void ShowResultsPanel();

    engine::CanvasGroup& bgImage;
    FirstPlaceLabel& fistPlaceLabel;
    ResultsGlobalPanel& globalPanel;
    float fadeSpeed;
    Action goToMenu;
    Action restartLevel;
    bool isTutorial = false;
    // Worked out anew by Show, and read when the player leaves the end screen.
    bool losetutorial = false;
};

} // namespace game
