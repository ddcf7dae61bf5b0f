#pragma once

#include "contracts/field_callbacks.h"

namespace engine {
class Collider;
}

namespace game {

/// Counts down while the player's vehicle is inside a danger zone.
class AlertController : public engine::Component {
public:
    /// `sensor` is the vehicle's collider, `alertLayer` the layer of the zones' triggers.
    AlertController(engine::Collider& sensor, int alertLayer, float maxAlerTime);

    void Init(AlertCallbacks& callbacks, Action timerDown);
    void StartListening();
    void OnReset();

    bool AlertEnable() const { return alertEnable; }
    /// The seconds left.
    float AlerTime() const { return alerTime; }

    void Update() override;

private:
    void OnZoneContact(engine::Collider& zone, bool isInside);
    void SetAlertEnable(bool value);
    void SetAlerTime(float value);

    int alertLayer;
    float maxAlerTime;
    float alerTime;
    bool alertEnable = false;
    bool isListening = false;
    AlertCallbacks* alertCallbacks = nullptr;
    Action onTimerDown;
};

} // namespace game
