/*
 * Keeps a list of the enabled cameras, the latest at the back, and converts between world units
 * and screen pixels. The conversions are worked out anew at each call from the node's position,
 * the orthographic size and the input's current screen size.
 */
#include "engine/render/camera.h"

#include "engine/platform/input.h"
#include "engine/scene/node.h"

#include <vector>

namespace engine {
namespace {

std::vector<Camera*> activeCameras;

} // namespace

Camera::~Camera() {
    // Erasing a camera that is not listed does nothing, so this may follow OnDisable.
    std::erase(activeCameras, this);
}

Camera* Camera::Main() {
    return activeCameras.empty() ? nullptr : activeCameras.back();
}

Rect Camera::VisibleArea() const {
    return {ScreenToWorld({0, 0}), ScreenToWorld(Input::Instance().screenSize)};
}

Transform Camera::WorldToPixels() const {
    const Vec2 screenCenter = Input::Instance().screenSize / 2.f;
    // With a screen 800 pixels high and an orthographic size of 5, a unit is 400 / 5 = 80 pixels.
    const float scale = screenCenter.y / orthographicSize;
    return {{scale, 0}, {0, scale}, screenCenter - GetNode().Position() * scale};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToPixels().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 screenCenter = Input::Instance().screenSize / 2.f;
    return GetNode().Position() + (screen - screenCenter) * (orthographicSize / screenCenter.y);
}

void Camera::OnEnable() {
    activeCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(activeCameras, this);
}

} // namespace engine
