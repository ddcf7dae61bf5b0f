/*
 * Turns trigger contacts into an alert with a countdown, and reports both through the callbacks.
 * Init must come before StartListening or OnReset, as these raise events through the pointer it
 * sets.
 */
#include "vehicles/alert_controller.h"

#include "engine/physics/collider.h"

namespace game {

AlertController::AlertController(engine::Collider& sensor, int alertLayer, float maxAlerTime)
    : alertLayer(alertLayer), maxAlerTime(maxAlerTime), alerTime(maxAlerTime) {
    const auto onInside = [this](engine::Collider& zone) { OnZoneContact(zone, true); };
    sensor.onTriggerEnter.Subscribe(*this, onInside);
    // Staying counts as entering, so a zone the vehicle is already in when listening starts still
    // raises the alert.
    sensor.onTriggerStay.Subscribe(*this, onInside);
    sensor.onTriggerExit.Subscribe(*this, [this](engine::Collider& zone) { OnZoneContact(zone, false); });
}

void AlertController::Init(AlertCallbacks& callbacks, Action timerDown) {
    alertCallbacks = &callbacks;
    onTimerDown = std::move(timerDown);
    OnReset();
}

void AlertController::StartListening() {
    SetAlertEnable(false);
    isListening = true;
}

void AlertController::OnReset() {
    SetAlertEnable(false);
    isListening = false;
}

void AlertController::Update() {
    if (!isListening || !alertEnable)
        return;
    SetAlerTime(alerTime - Time::Delta());
    if (alerTime <= 0)
        onTimerDown();
}

void AlertController::OnZoneContact(engine::Collider& zone, bool isInside) {
    // Contacts that change nothing are dropped, or each stay would raise the event again.
    if (isListening && zone.GetNode().Layer() == alertLayer && alertEnable != isInside)
        SetAlertEnable(isInside);
}

void AlertController::SetAlertEnable(bool value) {
    alertEnable = value;
    // Leaving restores the full time, so separate visits don't add up.
    if (!value)
        SetAlerTime(maxAlerTime);
    alertCallbacks->enableAlert.Raise(value);
}

void AlertController::SetAlerTime(float value) {
    alerTime = value;
    alertCallbacks->updateAlerTime.Raise(value);
}

} // namespace game
