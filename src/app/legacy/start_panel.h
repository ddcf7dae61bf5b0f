#pragma once

#include "contracts/common.h"
#include "engine/core/tween.h"

#include <map>
#include <vector>

namespace game {

/// Hints for the first levels. The signs of the tutorial level have taken their place.
class StartPanel : public engine::Component {
public:
    /// Both by level; the last main hint also serves all later levels.
    StartPanel(std::vector<Node*> mainTextTutorials, std::map<int, Node*> extraHints)
        : mainTextTutorials(std::move(mainTextTutorials)), extraHints(std::move(extraHints)) {}

    /// Type 0 is the main hint; any other is the level's extra hint, which goes away by itself.
    void ShowTutorial(int type, int lvlCount);
    void Reset();

private:
    std::vector<Node*> mainTextTutorials;
    std::map<int, Node*> extraHints;
    engine::Tween timer;
};

} // namespace game
