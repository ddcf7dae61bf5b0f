#pragma once

#include "match/hud/widgets.h"

namespace game {

/// Covers the field while the bots arrive.
class WaitingPanel : public engine::Component {
public:
    WaitingPanel(engine::CanvasGroup& cgGroup, engine::Text& playersCount)
        : cgGroup(cgGroup), playersCount(playersCount) {}

    void Show(bool val);
    void SetPlayer(int cur, int max);

private:
    engine::CanvasGroup& cgGroup;
    engine::Text& playersCount;
};

} // namespace game
