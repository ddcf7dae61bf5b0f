/*
 * Shows or hides the danger warning as enableAlert says and writes the seconds from
 * updateAlerTime, starting out hidden.
 */
#include "match/hud/alert_panel_ui.h"

#include "contracts/field_callbacks.h"
#include "engine/scene/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

void AlertPanelUi::Init(AlertCallbacks& alertCallbacks) {
    alertCallbacks.enableAlert.Subscribe(*this, &AlertPanelUi::Activate);
    alertCallbacks.updateAlerTime.Subscribe(*this, &AlertPanelUi::UpdateTime);
    Activate(false);
}

void AlertPanelUi::Activate(bool val) {
    cg.alpha = val ? 1 : 0;
    anim.SetEnabled(val);
}

void AlertPanelUi::UpdateTime(float seconds) {
    // nearbyint takes halves to the even neighbour.
    const double hundredths = std::nearbyint(seconds * 100.0);
    // 3.14159 has become 314 hundredths and reads 3.14, while {:g} drops trailing zeros, so 2.50
    // reads 2.5.
    timerText.SetText(fmt::format("{:g}", hundredths / 100));
}

} // namespace game
