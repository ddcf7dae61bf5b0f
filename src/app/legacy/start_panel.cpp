/*
 * Switches hint nodes on and off by level; a main hint stays up, while an extra hint is taken down
 * by a timer.
 */
#include "app/legacy/start_panel.h"

namespace game {

void StartPanel::ShowTutorial(int type, int lvlCount) {
    constexpr float extraHintTime = 2;
    if (type == 0) {
        const int count = static_cast<int>(mainTextTutorials.size());
        // With 3 hints, level 7 gives min(7, 2) = 2, the last one.
        for (int i = 0; i < count; ++i)
            mainTextTutorials[i]->SetActive(i == std::min(lvlCount, count - 1));
    } else if (const auto hint = extraHints.find(lvlCount); hint != extraHints.end()) {
        // Also kills the earlier timer, which would cut the new hint short.
        Reset();
        hint->second->SetActive(true);
        timer = engine::DelayedCall(*this, extraHintTime, [this] { Reset(); }).Unscaled();
    }
}

void StartPanel::Reset() {
    timer.Kill();
    for (const auto& [level, hint] : extraHints)
        hint->SetActive(false);
}

} // namespace game
