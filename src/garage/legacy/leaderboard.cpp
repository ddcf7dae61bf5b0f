/*
 * Keeps the player's rank in the preferences and opens the rank pop-up, which is built when a Show
 * finds none and reused after that.
 */
#include "garage/legacy/leaderboard.h"

#include "engine/platform/preferences.h"
#include "engine/scene/node.h"

namespace Quorvane::FakeLeaderboard::Src {
namespace {

constexpr int defaultPlace = 500000;

} // namespace

void Leaderboard::Start() {
    if (FindInstance() != this)
        GetNode().Destroy();
}

int Leaderboard::GetRank() const {
    return engine::Prefs().GetInt(PlayerRankKey, data.RandomInitialRank());
}

void Leaderboard::Reset() const {
    engine::Prefs().SetInt(PlayerRankKey, data.RandomInitialRank());
}

void Leaderboard::Show(engine::Action onComplete) {
    // Equal places count as a climb in the pop-up.
    Show(defaultPlace, defaultPlace, std::move(onComplete));
}

void Leaderboard::Show(int oldPlace, int newPlace, engine::Action onComplete) {
    if (!popup)
        popup = &leaderBoardPopup(GetNode(), data);
    popup->Show(oldPlace, newPlace, std::move(onComplete));
}

void Leaderboard::Hide(engine::Action onComplete) {
    // Without a pop-up there is nothing to shrink, so the caller's action runs at once rather than
    // being lost.
    if (popup)
        popup->Hide(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

} // namespace Quorvane::FakeLeaderboard::Src
