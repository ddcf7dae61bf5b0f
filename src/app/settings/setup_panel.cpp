/*
 * Connects the settings panel and its gears to the match, the settings logic and the consent
 * windows. Presses go out through `SetupCallbacks` and `GameFieldCallbacks`; the functions
 * returned by `Init` bring the settings back and set the look of the buttons. `Init` has to run
 * before `Show`, which calls the screen query and the match callbacks kept there. Opening the
 * panel stops time, and a gear opens it only while time runs.
 */
#include "app/settings/setup_panel.h"

#include "contracts/field_callbacks.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/consent/localization_settings.h"
#include "services/consent/user_consent_manager.h"

namespace game {
namespace {

// Changes one field in a copy of the label's style and writes it back, so the rest of the style
// stays as it was.
void SetConsentLabel(engine::Text& label, std::string text, bool inDisplayOrder) {
    engine::LabelStyle style = label.Style();
    style.inDisplayOrder = inDisplayOrder;
    label.SetStyle(style);
    label.SetText(std::move(text));
}

} // namespace

SetupPanel::SetupPanel(Widgets parts, const Orvet::LocalizationSettings& localizationSettings)
    : widgets(std::move(parts)) {
    const Orvet::UserContestSettingLanguage& labels = localizationSettings.GetLocalization();
    SetConsentLabel(widgets.openGDPRText, labels.GetGDPSettingsRLabel(), labels.GoesOverflow());
    SetConsentLabel(widgets.openCMPText, labels.GetCMPSettingsLabel(), labels.GoesOverflow());
}

// The panel keeps references to both callback hubs, so they must outlive it. The vibration and
// sound actions are copied here and must be set beforehand, whereas `ChaingeJoystic` is looked up
// at each press.
SetupUICallbacks SetupPanel::Init(GameFieldCallbacks& fieldCallbacks, SetupCallbacks& setupCallbacks,
                                  GameScreenQuery getScreen) {
    gamePlayCallbacks = &fieldCallbacks;
    getPlayMode = std::move(getScreen);

    widgets.giveUpButton.onClick.Subscribe(*this, [this] { widgets.giveUpPanel.Show(true); });
    widgets.giveUpPanel.Init([this](bool val) { OnGiveUp(val); });
    widgets.vibroButton.Init(setupCallbacks.onVibrationChange);
    widgets.soundButton.Init(setupCallbacks.onSoundChange);
    InitConsentButtons();
    for (engine::Button* close : {&widgets.closeButton1, &widgets.closeButton2})
        close->onClick.Subscribe(*this, [this] { Show(false); });
    for (ControlButton* button : widgets.controlButtons) {
        button->Init([&setupCallbacks](JoysticMode mode) {
            Log::Info("Change {}", NameOf(mode));
            setupCallbacks.ChaingeJoystic(mode, false);
        });
    }
    // Not `Show(false)`, which would lift the pause of a start without a connection.
    GetNode().SetActive(false);

    // These functions capture the panel itself, so whoever holds them must not call them after it
    // is gone.
    return {.onVibrationChange = [this](bool val) { widgets.vibroButton.OnActivate(val); },
            .onSoundChange = [this](bool val) { widgets.soundButton.OnActivate(val); },
            .OnjoysticModeChange = [this](JoysticMode mode) { OnJoysticChange(mode); }};
}

void SetupPanel::Show(bool val) {
    const bool inMatch = getPlayMode() == GameScreen::Match;
    // Multi-touch is on only with the panel closed in a match: closing it in the lobby leaves it
    // off.
    engine::Input::Instance().multiTouchEnabled = !val && inMatch;
    // Refreshed at each opening, since the panel outlasts single matches; outside a match
    // `matchIsStarted` is not even asked.
    if (val)
        widgets.giveUpButton.GetNode().SetActive(inMatch && gamePlayCallbacks->matchIsStarted());
    Time::SetScale(val ? 0 : 1);
    GetNode().SetActive(val);
}

void SetupPanel::InitConsentButtons() {
    Orvet::UserConsentManager& consent = Orvet::UserConsentManager::Instance();
    // Decided once, during `Init`; opening the panel later does not ask again.
    widgets.openCMP.GetNode().SetActive(consent.NeedShowCmpButton());
    widgets.openCMP.onClick.Subscribe(
        *this, [&consent] { engine::StartRoutine(consent, consent.ShowCmpFromSettings()); });
    widgets.openGDPR.onClick.Subscribe(
        *this, [&consent] { engine::StartRoutine(consent, consent.ShowGdprWindow(true)); });
}

// A refusal changes nothing here: the settings stay open and the game stays paused.
void SetupPanel::OnGiveUp(bool val) {
    if (!val)
        return;
    // Closing comes first, so time runs again when the match handles the surrender.
    Show(false);
    gamePlayCallbacks->GiveUp();
}

void SetupPanel::OnJoysticChange(JoysticMode mode) {
    for (ControlButton* button : widgets.controlButtons)
        button->OnActivate(button->mode == mode);
}

SetupUICallbacks SetupCanvas::Init(GameFieldCallbacks& fieldCallbacks,
                                   const MainMenuUiCallbacks& mainMenuCallbacks,
                                   SetupCallbacks& setupCallbacks, GameScreenQuery getScreen) {
    widgets.openRateUsButton.onClick.Subscribe(*this, mainMenuCallbacks.openRatePanel);
    for (engine::Button* gear : {&widgets.openPanelButton, &widgets.openPanelButtonMenu}) {
        gear->onClick.Subscribe(*this, [this] {
            // Closing the panel resumes the game, so it stays shut during another's pause, such as the
            // revive offer's.
            if (Time::Scale() > 0)
                OpenPanel(true);
        });
    }
    return widgets.setupPanel.Init(fieldCallbacks, setupCallbacks, std::move(getScreen));
}

// Keeps exactly one gear active: true leaves `openPanelButtonMenu`, false leaves
// `openPanelButton`.
void SetupCanvas::OnMenu(bool val) {
    ShowSetupButtonMenu(val);
    ShowSetupButton(!val);
}

void SetupCanvas::ShowSetupButton(bool val) {
    widgets.openPanelButton.GetNode().SetActive(val);
}

void SetupCanvas::ShowSetupButtonMenu(bool val) {
    widgets.openPanelButtonMenu.GetNode().SetActive(val);
}

} // namespace game
