/*
 * Presents the outcome of a match: two halves slide in from opposite sides while the glow and the
 * close button grow. SetInfo has to come before Show(true), because it fills in the texts and sets
 * isVictory, which Show reads for the celebration. OnLevelInit hides the label and moves the
 * halves back out, without which a second showing would have nothing to slide. The close button
 * leads to the results, or after a tutorial to the menu.
 */
#include "match/hud/first_place_label.h"

#include "contracts/canvas_group_helper.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "match/hud/verdict.h"
#include "shell/localization/tr.h"

#include <algorithm>

namespace game {
namespace {

void MoveAcross(engine::RectTransform& part, float x) {
    part.SetAnchoredPosition({x, part.AnchoredPosition().y});
}

engine::Tween SlideIn(engine::RectTransform& part, float duration) {
    return MoveAnchoredTo(part, {0, part.AnchoredPosition().y}, duration);
}

} // namespace

void FirstPlaceLabel::Init(Action goToMenu, Action showResults) {
    GoToMenu = std::move(goToMenu);
    ShowResults = std::move(showResults);
    widgets.CloseButton.onClick.Subscribe(*this, &FirstPlaceLabel::ContinueAction);
    OnLevelInit();
}

void FirstPlaceLabel::SetInfo(const MatchResults& results) {
    isTutorial = results.gameMode == GameMode::TUTORIAL;
    isVictory = IsVictory(results);
    // The pointer cast gives null for results that are not a team's, and null then selects the
    // solo texts below.
    const auto* team = dynamic_cast<const TeamMatchResult*>(&results);
    // A place on the podium shines too; a beaten side does not.
    widgets.glow.SetActive(isVictory || !team);
    if (team) {
        const bool isRed = team->teamType == TeamType::Red;
        SetTexts(isRed ? "RED TEAM" : "BLUE TEAM", isVictory ? "WINNER" : Translate("DEFEATED"),
                 isRed ? settings.sideColors.redColor : settings.sideColors.blueColor,
                 isVictory ? settings.trophies.front() : settings.defeatIcon);
        return;
    }
    constexpr std::array verdicts{"WINNER", "2ND PLACE", "3RD PLACE"};
    // The tutorial counts as a first place and skips the cast, so its results need not be a
    // SoloMatchResult. Any other type that is not one throws here.
    const int place = isTutorial ? 1 : dynamic_cast<const SoloMatchResult&>(results).place;
    // Places count from 1 and the array from 0: place 2 gives index 1, while place 7 is held at 3
    // and gives index 2. The trophies are read with the same index, so there must be three of
    // them.
    const int index = std::clamp<int>(place, 1, verdicts.size()) - 1;
    SetTexts("YOU", verdicts[index], settings.soloColor, settings.trophies[index]);
}

void FirstPlaceLabel::Show(bool val) {
    constexpr float buttonTime = 0.3f;
    // An entrance still under way would go on moving and scaling the parts after the label has
    // been hidden or shown anew.
    entrance.Kill();
    CanvasGroupHelper::OpenCG(widgets.cgGroup, val);
    GetNode().SetActive(val);
    widgets.glow.SetLocalScale(0);
    widgets.celebration.SetActive(isVictory);
    if (!val)
        return;

    Node& button = widgets.CloseButton.GetNode().SetLocalScale(0);
    entrance = Sequence(*this)
                   .Join(SlideIn(widgets.upperPart, settings.animTime).SetEase(settings.animCurve))
                   .Join(SlideIn(widgets.downPart, settings.animTime).SetEase(settings.animCurve))
                   .Join(ScaleTo(widgets.glow, 1, settings.apperglowTime).SetEase(settings.animCurve))
                   .Join(ScaleTo(button, 1, buttonTime).SetEase(engine::Ease::OutCirc))
                   .Unscaled();
    for (engine::ParticleSystem* confetti : widgets.celebration.GetInChildren<engine::ParticleSystem>())
        confetti->Play();
}

void FirstPlaceLabel::OnLevelInit() {
    Show(false);
    // Hiding comes first because it kills the entrance, which would otherwise pull the halves back
    // to the middle.
    MoveAcross(widgets.upperPart, settings.startPose);
    MoveAcross(widgets.downPart, -settings.startPose);
}

void FirstPlaceLabel::SetTexts(const std::string& who, const std::string& verdict, Color color,
                               Picture trophy) {
    widgets.winnerLabel.SetText(who);
    widgets.winnerLabel2.SetText(verdict);
    widgets.bgImage.color = color;
    widgets.trophy.picture = trophy;
}

void FirstPlaceLabel::ContinueAction() {
    if (isTutorial) {
        // The banner stays while the screen fades, and a second press must not open the results behind it.
        isTutorial = false;
        widgets.cgGroup.interactable = false;
        GoToMenu();
        return;
    }
    ShowResults();
    Show(false);
}

} // namespace game
