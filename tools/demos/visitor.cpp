/*
 * Turns a demo script's steps into input events and frames. An event is pushed into the input
 * queue and then Wait runs the frames that let the scene react, so a script's steps take effect
 * strictly one after another. Checks throw, which ends the script at the first one that fails.
 */
#include "demos/visitor.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "playtest/eyes.h"

namespace demos {
namespace {

using Phase = engine::PointerEvent::Phase;

constexpr int framesOfADrag = 20;

void Send(engine::InputEvent event) {
    engine::Input::Instance().Push(std::move(event));
}

// The position is converted with the main camera as it stands now, so one must exist, and a camera
// that moves later does not shift an event already sent.
void SendMouse(Phase phase, Vec2 world, engine::MouseButton button = engine::MouseButton::Left) {
    Send(engine::PointerEvent{
        .phase = phase, .position = engine::Camera::Main()->WorldToScreen(world), .button = button});
}

} // namespace

void Visitor::Wait(float seconds) {
    // Rounds to whole frames: a wait of one step runs exactly one, and less than half a step runs
    // none but still makes the check below.
    for (long frames = std::lround(seconds / Time::step); frames > 0; --frames)
        engine::Engine::Instance().RunFrame();
    Expect(Log::EscapedExceptionCount() == 0, "no exception escapes");
}

void Visitor::Hold(engine::Key key, float seconds) {
    Send(engine::KeyEvent{key, true});
    Wait(seconds);
    Send(engine::KeyEvent{key, false});
    Wait(Time::step);
}

void Visitor::TurnWheel(float notches) {
    Send(engine::WheelEvent{engine::Input::Instance().screenSize / 2.f, {0, notches}});
    Wait(Time::step);
}

void Visitor::PointAt(Vec2 point) {
    SendMouse(Phase::Move, point);
    Wait(Time::step);
}

void Visitor::Drag(engine::MouseButton button, Vec2 from, Vec2 to) {
    PointAt(from);
    SendMouse(Phase::Down, from, button);
    // Counts from 0 to 20 inclusive, so the 21 moves include both ends exactly.
    for (int frame = 0; frame <= framesOfADrag; ++frame)
        PointAt(Lerp(from, to, static_cast<float>(frame) / framesOfADrag));
    SendMouse(Phase::Up, to, button);
    Wait(Time::step);
}

void Visitor::Tap(const std::string& button) {
    Expect(hands.TryTap(button), "\"" + button + "\" can be pressed");
    Wait(Time::step);
}

void Visitor::AimAndLetGo(Vec2 direction) {
    // The push is repeated before each frame to hold the stick, and the release follows in a frame
    // of its own.
    for (int frame = 0; frame < framesOfADrag; ++frame) {
        hands.Push(playtest::Stick::Gun, direction);
        Wait(Time::step);
    }
    hands.Release(playtest::Stick::Gun);
    Wait(Time::step);
}

void Visitor::Expect(bool condition, const std::string& expectation) const {
    if (!condition)
        throw std::runtime_error("expected that " + expectation);
}

void Visitor::ExpectText(const std::string& words) const {
    Expect(playtest::IsTextVisible(words), "\"" + words + "\" is on the screen");
}

void Visitor::Look() {
    // The number grows before it is used, so the first picture ends in _1.png.
    if (!picturePath.empty())
        engine::SaveScreenshot(fmt::format("{}_{}.png", picturePath, ++picturesTaken));
}

} // namespace demos
