#pragma once

#include "contracts/pop_ups.h"
#include "engine/core/tween.h"
#include "services/rate/rate_callbacks.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

/// One star of the rating.
class StarRateButton : public engine::Component {
public:
    StarRateButton(engine::Button& button, engine::CanvasGroup& colorStar)
        : button(button), colorStar(colorStar) {}

    void Init(int index, std::function<void(int)> action);
    void ShowColor(bool value);

private:
    engine::Button& button;
    engine::CanvasGroup& colorStar;
};

/// The rate-us prompt. Only the last star counts as acceptance.
class RateUiPanel : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        Node& panel;
        /// Lowest first.
        std::vector<StarRateButton*> stars;
        engine::Button& rateButton;
        engine::Button& closeButton;
    };

    explicit RateUiPanel(Widgets widgets) : widgets(std::move(widgets)) {}

    void Init(RateCallbacks& rateCallbacks, PopUpCallbacks& popUpCallbacks);

    /// For the button in the settings.
    void OpenPanel();
    void ClosePanel();

private:
    void OnPopupAction(PopupType type, PopUpAction action);
    void AutoOpen();
    void OnOpen();
    void OnStarSelect(int index);
    void Rate();
    void Close();
    void AnimateTo(float shown);
    void KillTweens();
    void SetTakesInput(bool value);

    Widgets widgets;
    RateCallbacks* rateCallbacks = nullptr;
    PopUpCallbacks* popUpcallbacks = nullptr;
    int starsSelected = 0;
    /// Opened by the pop-up queue, which must then hear of the closing.
    bool autoOpen = false;
    engine::Tween fadeTween;
    engine::Tween scaleTween;
};

} // namespace game
