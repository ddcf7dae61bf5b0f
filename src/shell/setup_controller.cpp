/*
 * Applies the sound, vibration and control settings and saves their changes. `Init` builds the
 * callbacks for the panel, `OnDataLoad` copies the saved values into the running state, and each
 * later change updates that state first and the save record after it.
 */
#include "shell/setup_controller.h"

#include "contracts/analytics.h"
#include "engine/platform/platform.h"
#include "shell/save/save_data_callbacks.h"
#include "shell/sound/sound_system.h"

namespace game {

namespace {

struct HapticPattern {
    float amplitude;
    float seconds;
};

const std::map<VibroType, HapticPattern> hapticPatterns{
    {VibroType::Small, {0.3f, 0.05f}},
    {VibroType::Selection, {0.45f, 0.03f}},
    {VibroType::Hard, {1, 0.1f}},
};

} // namespace

SetupCallbacks& SetupController::Init(IAnalytic& analyticService) {
    analytic = &analyticService;
    // The toggles take no value and flip the current flag. They capture `this`, so the controller
    // must outlive every copy of the callbacks.
    setupCallbacks = {
        .onVibrationChange = [this] { ChangeVibro(!enableVibro); },
        .onSoundChange = [this] { ChangeSound(!enableSound); },
        .ChaingeJoystic = [this](JoysticMode mode, bool firstTime) { SetupJoysticMode(mode, firstTime); },
    };
    return setupCallbacks;
}

void SetupController::OnDataLoad(SetupSaveCallbacks& save) {
    // Kept as a pointer for later changes, so the record must outlive its use here.
    saveCallbacks = &save;
    enableVibro = save.Vibration() > 0;
    enableSound = save.Sound() > 0;
    SoundSystem::Instance().EnableSound(enableSound);
    setStickType(save.ControlType());
}

void SetupController::Vibrate(VibroType type) const {
    if (!enableVibro)
        return;
    engine::Platform& platform = engine::Platform::Instance();
    // `at` throws for a type without a pattern, so a new `VibroType` needs an entry in the table.
    const HapticPattern& pattern = hapticPatterns.at(type);
    if (platform.HasAdvancedHaptics())
        platform.PlayHaptic(pattern.amplitude, pattern.seconds);
    else
        platform.Vibrate();
}

void SetupController::ChangeSound(bool enable) {
    enableSound = enable;
    SoundSystem::Instance().EnableSound(enable);
    saveCallbacks->SetSound(enable ? 1 : 0);
}

void SetupController::ChangeVibro(bool enable) {
    enableVibro = enable;
    saveCallbacks->SetVibration(enable ? 1 : 0);
}

void SetupController::SetupJoysticMode(JoysticMode mode, bool firstTime) {
    analytic->SendEvent(firstTime ? "ChangeControlFirstTime" : "ChangeControl",
                        {{"ControlType", std::string(NameOf(mode))}, {"ControlId", static_cast<int>(mode)}});
    setStickType(mode);
    // Saving raises the change event, so it comes last, once the stick already has the new mode.
    saveCallbacks->SetControlType(mode);
}

} // namespace game
