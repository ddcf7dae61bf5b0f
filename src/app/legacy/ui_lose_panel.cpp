/*
 * Opens and closes the panel by tweening its scale between 0 and 1, and switches the node off only
 * after it has shrunk.
 */
#include "app/legacy/ui_lose_panel.h"

#include "engine/scene/node_tweens.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Tween Scale(Node& panel, float scale) {
    constexpr float duration = 0.3f;
    // Two scale tweens must not pull at the same panel.
    engine::KillTweensOf(panel);
    return engine::ScaleTo(panel, scale, duration).SetEase(engine::Ease::OutCirc);
}

} // namespace

void UiLosePanel::SetInfo(int lvl) {
    // Levels count from 0, so 4 reads LEVEL 5 FAIL.
    lvltext.SetText(fmt::format("LEVEL {} FAIL", lvl + 1));
}

void UiLosePanel::OpenPanel() {
    GetNode().SetLocalScale(0).SetActive(true);
    Scale(GetNode(), 1);
}

void UiLosePanel::ClosePanel() {
    Scale(GetNode(), 0).OnComplete([this] { GetNode().SetActive(false); });
}

} // namespace game
