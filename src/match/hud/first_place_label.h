#pragma once

#include "contracts/match_results.h"
#include "contracts/screens.h"
#include "engine/core/tween.h"
#include "match/hud/widgets.h"

#include <array>

namespace game {

/// The winner banner: its two lines rush in from opposite sides, under a trophy and, for a win, confetti.
class FirstPlaceLabel : public engine::Component, public IUiPanel {
public:
    struct Widgets {
        engine::CanvasGroup& cgGroup;
        engine::RectTransform& upperPart;
        engine::RectTransform& downPart;
        Node& glow;
        engine::Image& trophy;
        engine::Graphic& bgImage;
        engine::Text& winnerLabel;
        engine::Text& winnerLabel2;
        engine::Button& CloseButton;
        /// Active while a win is shown.
        Node& celebration;
    };
    struct Settings {
        engine::Ease animCurve = engine::Ease::OutBack;
        float animTime = 0;
        float apperglowTime = 0;
        /// How far to the side the two lines wait.
        float startPose = 0;
        Color soloColor;
        SideColors sideColors;
        /// For the first three places; the first is also a winning side's.
        std::array<Picture, 3> trophies;
        Picture defeatIcon;
    };

    FirstPlaceLabel(const Widgets& widgets, const Settings& settings)
        : widgets(widgets), settings(settings) {}

    void Init(Action goToMenu, Action showResults);
    void SetInfo(const MatchResults& results);
    void Show(bool val) override;
    void OnLevelInit();

private:
    void SetTexts(const std::string& who, const std::string& verdict, Color color, Picture trophy);
    void ContinueAction();

    Widgets widgets;
    Settings settings;
    Action GoToMenu;
    Action ShowResults;
    bool isTutorial = false;
    bool isVictory = false;
    engine::Tween entrance;
};

} // namespace game
