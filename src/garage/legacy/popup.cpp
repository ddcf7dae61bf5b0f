/*
 * Plays a change of rank as a short scene. Show fills the list with random rivals around the new
 * place, lays the player's floating row over it and scales the pop-up in. Then the floating
 * counter and the scroll run side by side for the same duration, and at the end the floating row
 * gives way to the player's row in the list. Hide scales the pop-up out and then switches its node
 * off.
 */
#include "garage/legacy/popup.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "garage/leaderboard/tw_animation.h"

#include <algorithm>

namespace Quorvane::FakeLeaderboard::Src::UI {
namespace {

namespace TwAnimation = Tween::TwAnimation;

constexpr float listMiddle = 0.5f;

} // namespace

void Item::Fill(const PlayerInfo& player, int place) const {
    content.SetActive(true);
    icon.picture = player.Country;
    icon.color = player.Country ? engine::colors::white : engine::colors::clear;
    username.SetText(player.Username);
    username.color = engine::colors::white;
    placeCounter.SetCountAtOnce(place);
}

void Popup::Show(int oldPlace, int newPlace, engine::Action onComplete) {
    newPlace = std::max(newPlace, 1);
    const bool isUp = oldPlace >= newPlace;
    // A climb lands at upIndex, while a fall counts from the end: 20 rows with downIndex 3 give
    // index 17. For second place the index is at most 1, so the top row does not get a place below
    // 1.
    const int rowCount = static_cast<int>(widgets.allLeaders.size());
    // No row stands above first place.
    const int targetIndex = std::min(isUp ? widgets.upIndex : rowCount - widgets.downIndex, newPlace - 1);
    const Item& target = widgets.allLeaders.at(targetIndex);

    GetNode().SetActive(true);
    widgets.title.SetText(data.popupTitle);
    // The rivals go in first, since they cover all rows and the player then replaces one of them.
    // Fill also switches a row on, so the target can be hidden only after it is filled.
    FillRows(newPlace, targetIndex);
    FillPlayerRow(widgets.playerItem, oldPlace, isUp);
    FillPlayerRow(target, newPlace, isUp);
    target.content.SetActive(false);
    widgets.scrollView.SetNormalizedPosition(listMiddle);

    const auto land = [this, &target, onComplete] {
        target.content.SetActive(true);
        widgets.playerItem.content.SetActive(false);
        if (onComplete)
            onComplete();
    };
    widgets.popup.SetLocalScale(0);
    Resize(1, data.popupAppearDuration, [this, newPlace, isUp, land] {
        Counter& rank = widgets.playerItem.placeCounter;
        rank.duration = data.rankCounterAnimationDuration;
        rank.SetCount(newPlace);
        TwAnimation::Value(
            *this, listMiddle, isUp ? 1 : 0,
            [this](float at) { widgets.scrollView.SetNormalizedPosition(at); },
            data.rankCounterAnimationDuration, 0, land);
    });
}

void Popup::Hide(engine::Action onComplete) {
    Resize(0, data.popupDisappearDuration, [this, onComplete] {
        GetNode().SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void Popup::FillRows(int newPlace, int targetIndex) {
    const std::vector<PlayerInfo> rivals = data.RandomPlayers(widgets.allLeaders.size());
    // With newPlace 50 and targetIndex 4, row 0 gets place 46 and row 4 gets place 50.
    for (int i = 0; i < std::ssize(rivals); ++i)
        widgets.allLeaders[i].Fill(rivals[i], newPlace + i - targetIndex);
}

void Popup::FillPlayerRow(const Item& row, int place, bool isUp) const {
    row.Fill({isUp ? data.rankUpSprite : data.rankDownSprite, data.playerName}, place);
    // Fill sets both colours itself, so the tint has to come after it.
    row.icon.color = row.username.color = isUp ? data.rankUpColor : data.rankDownColor;
}

void Popup::Resize(float scale, float duration, engine::Action onComplete) {
    // Starts from the current size, so hiding a half-grown pop-up does not make it jump.
    TwAnimation::Value(
        *this, widgets.popup.LocalScale().x, scale,
        [this](float value) { widgets.popup.SetLocalScale(value); }, duration, 0, std::move(onComplete));
}

} // namespace Quorvane::FakeLeaderboard::Src::UI
