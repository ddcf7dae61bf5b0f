/*
 * Draws a card's progress and countdown, and remembers a click on close until IsClosed is polled.
 */
#include "services/local/ad_card.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cmath>

namespace game {

AdCard::AdCard(Widgets widgets) : widgets(widgets) {
    widgets.close.onClick.Subscribe(*this, [this] { isClosed = true; });
}

void AdCard::ShowProgress(float seconds, float duration) {
    widgets.progress.fillAmount = seconds / duration;
    // Rounded up: 1.2 seconds into 5 it shows 4, not 3.
    widgets.countdown.SetText(std::to_string(static_cast<int>(std::ceil(duration - seconds))));
}

} // namespace game
