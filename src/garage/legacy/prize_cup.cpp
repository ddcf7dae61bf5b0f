/*
 * Moves and turns a cup on each update while it falls, scaled by the frame time, and hides it when
 * it has passed below the target.
 */
#include "garage/legacy/prize_cup.h"

namespace game {

PrizeCup::PrizeCup(const Node& target, float fallSpeed, float rotateSpeed)
    : target(target), fallSpeed(fallSpeed), rotateSpeed(rotateSpeed),
      cg(GetNode().Add<engine::CanvasGroup>(0.f)), rt(RectOf(*this)), startPose(rt.AnchoredPosition()) {}

void PrizeCup::Fall() {
    // Puts a cup that is still falling back at its start, so that each fall begins from the same
    // pose.
    Reset();
    cg.alpha = 1;
    isFalling = true;
}

void PrizeCup::Reset() {
    isFalling = false;
    cg.alpha = 0;
    rt.SetAnchoredPosition(startPose);
    GetNode().SetLocalRotation(0);
}

void PrizeCup::Update() {
    if (!isFalling)
        return;
    Node& node = GetNode();
    rt.SetAnchoredPosition(rt.AnchoredPosition() - Vec2{0, fallSpeed * Time::Delta()});
    node.SetLocalRotation(node.LocalRotation() + rotateSpeed * Time::Delta());
    if (node.Position().y < target.Position().y) {
        cg.alpha = 0;
        isFalling = false;
    }
}

} // namespace game
