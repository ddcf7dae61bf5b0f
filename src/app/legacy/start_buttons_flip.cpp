/*
 * Flips one button over into a group of buttons, like a card. The button narrows to zero width and
 * is hidden, then the group widens in its place and starts to take clicks only when it is fully
 * open.
 */
#include "app/legacy/start_buttons_flip.h"

#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas_group.h"

namespace game {

engine::Tween ShowButtonsAnim(Node& mainButton, engine::CanvasGroup& splitButtonContainer, float animTime,
                              engine::Ease animEase) {
    // A quarter turn about the upright axis, as it looks on a flat screen.
    constexpr Vec2 edgeOn{0, 1};
    Node& split = splitButtonContainer.GetNode().SetLocalScale(edgeOn);
    mainButton.SetActive(true);
    splitButtonContainer.alpha = 0;
    splitButtonContainer.blocksRaycasts = false;

    // Two legs of `animTime`: 0.2 makes 0.4 in all. The callbacks hold references, so both objects
    // must outlive the tween.
    return engine::Sequence(splitButtonContainer)
        .Append(engine::ScaleTo(mainButton, edgeOn, animTime).SetEase(animEase))
        .AppendCallback([&mainButton, &splitButtonContainer] {
            // Both sides have zero width at this moment, so the swap cannot be seen.
            mainButton.SetActive(false);
            splitButtonContainer.alpha = 1;
        })
        .Append(engine::ScaleTo(split, 1, animTime))
        .OnComplete([&splitButtonContainer] { splitButtonContainer.blocksRaycasts = true; });
}

} // namespace game
