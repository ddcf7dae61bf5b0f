#pragma once

#include "contracts/common.h"

namespace engine {
class Text;
}

namespace game {

/// Says which level was failed. The end screen has taken its place.
class UiLosePanel : public engine::Component {
public:
    explicit UiLosePanel(engine::Text& lvltext) : lvltext(lvltext) {}

    void SetInfo(int lvl);
    void OpenPanel();
    void ClosePanel();
    void ClosePanelSmmooth() { ClosePanel(); }

private:
    engine::Text& lvltext;
};

} // namespace game
