/*
 * Sends a finished tutorial step to analytics as one event that carries both its name and its
 * number.
 */
#include "garage/tutorial/tutorial.h"

#include "contracts/analytics.h"

namespace game {

void ReportTutorialStep(IAnalytic& analytic, TutorialStep step) {
    analytic.SendEvent("Tutorial_menu_complete", {{"Tutorial_menu_step", std::string(NameOf(step))},
                                                  {"Tutorial_menu_index", IndexOf(step)}});
}

} // namespace game
