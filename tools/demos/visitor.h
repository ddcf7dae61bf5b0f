#pragma once

#include "demos/demos.h"
#include "engine/platform/input.h"
#include "playtest/hands.h"

namespace demos {

/// Plays a demo through real input events, running the frames as fast as it can. Each call throws once an
/// exception has escaped in the demo.
class Visitor {
public:
    /// Pictures are numbered from that path; with an empty one none are taken.
    explicit Visitor(std::string picturePath) : picturePath(std::move(picturePath)) {}

    void Wait(float seconds);
    void Hold(engine::Key key, float seconds);
    void Press(engine::Key key) { Hold(key, Time::step); }
    void TurnWheel(float notches);

    // In world coordinates.
    void PointAt(Vec2 point);
    void Drag(engine::MouseButton button, Vec2 from, Vec2 to);

    /// By its text or node name.
    void Tap(const std::string& button);
    void AimAndLetGo(Vec2 direction);

    void Expect(bool condition, const std::string& expectation) const;
    void ExpectText(const std::string& words) const;
    /// Takes a picture.
    void Look();

private:
    playtest::Hands hands;
    std::string picturePath;
    int picturesTaken = 0;
};

} // namespace demos
