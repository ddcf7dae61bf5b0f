#pragma once

#include "engine/core/single_instance.h"
#include "garage/legacy/popup.h"

namespace Quorvane::FakeLeaderboard::Src {

/// The entry to the rank pop-up, and the keeper of the stored rank. A second one destroys itself.
class Leaderboard : public engine::Component, public engine::SingleInstance<Leaderboard> {
public:
    using PopupTemplate = std::function<UI::Popup&(engine::Node& parent, const LeaderBoardData&)>;

    static constexpr auto PlayerRankKey = "quorvane.player.rank";

    Leaderboard(LeaderBoardData data, PopupTemplate leaderBoardPopup)
        : data(std::move(data)), leaderBoardPopup(std::move(leaderBoardPopup)) {}

    void Start() override;

    /// While none is stored, a new random one each time.
    int GetRank() const;
    /// Stores a random rank.
    void Reset() const;

    void Show(engine::Action onComplete = {});
    void Show(int oldPlace, int newPlace, engine::Action onComplete = {});
    void Hide(engine::Action onComplete = {});

private:
    LeaderBoardData data;
    PopupTemplate leaderBoardPopup;
    /// Built when it is first shown.
    engine::Ref<UI::Popup> popup;
};

} // namespace Quorvane::FakeLeaderboard::Src
