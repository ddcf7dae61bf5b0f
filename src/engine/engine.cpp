/*
 * Drives the engine's systems through a logic frame: platform and clock first, then scene switch
 * and input, the stage's steps with physics, scheduler and tweens between them, and finally
 * layout, sweep, audio and the store's commit. While suspended, a shorter path leaves out the
 * stage's steps, physics, scheduler and tweens. Focus, pause and quit reports raise their event
 * first and commit afterwards, so what handlers put in the store goes with that commit.
 */
#include "engine/engine.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/tween_runner.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/stage.h"
#include "engine/ui/ui_system.h"

namespace engine {

/// The stage comes last so that it goes first: components may use any system until they are gone.
struct Engine::Systems {
    Time time;
    Input input;
    AudioMixer audio;
    Physics physics;
    UiSystem ui;
    AssetCatalog assets;
    TweenRunner tweens;
    Scheduler scheduler;
    Stage stage;
};

Engine::Engine(Platform& platform) : platform(platform), systems(std::make_unique<Systems>()) {}

Engine::~Engine() = default;

void Engine::RunFrame() {
    // Read once a frame, so a change made by a handler takes effect from the next frame.
    if (suspended)
        return RunSuspendedFrame();

    // Binds by position: the names must follow the order of the members in `Systems`.
    auto& [time, input, audio, physics, ui, assets, tweens, scheduler, stage] = *systems;
    platform.BeginFrame();
    time.BeginFrame();
    stage.SwitchScene();

    input.BeginFrame();
    ui.DeliverInput();

    stage.Run(Step::Start);

    // At scale 0 the physics step is skipped too, so no contact event is raised, not even a
    // trigger's stay; Update and LateUpdate still run.
    if (Time::Scale() != 0) {
        stage.Run(Step::FixedUpdate);
        physics.Step(Time::step);
    }

    stage.Run(Step::Update);
    Log::Guarded("the every-frame stream", [this] { systems->stage.everyUpdate.Raise(); });
    scheduler.ResumeAfterUpdate();
    tweens.Update();

    stage.Run(Step::LateUpdate);
    ui.Layout();

    scheduler.ResumeAtEndOfFrame();
    stage.Sweep();
    audio.Update();
    platform.Store().Commit();
}

void Engine::RunSuspendedFrame() {
    platform.BeginFrame();
    // Real time goes on, for the widgets that are drawn from the clock; game time does not.
    const float scale = Time::Scale();
    // Zero holds only while the clock begins its frame; the handlers below see the game's own
    // scale again.
    Time::SetScale(0);
    systems->time.BeginFrame();
    Time::SetScale(scale);

    systems->input.BeginFrame();
    systems->ui.DeliverInput();
    Log::Guarded("a suspended frame", [this] { onSuspendedFrame.Raise(); });
    systems->ui.Layout();

    systems->stage.Sweep();
    systems->audio.Update();
    platform.Store().Commit();
}

void Engine::SetFocused(bool focused) {
    if (!focused)
        systems->input.ReleaseAll();
    Log::Guarded("the focus event", [&] { onFocusChanged.Raise(focused); });
    platform.Store().Commit();
}

void Engine::SetPaused(bool paused) {
    Log::Guarded("the pause event", [&] { onPauseChanged.Raise(paused); });
    platform.Store().Commit();
}

void Engine::Quit() {
    Log::Guarded("the quit event", [&] { onQuit.Raise(); });
    platform.Store().Commit();
}

} // namespace engine
