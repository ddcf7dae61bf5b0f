#pragma once

#include "engine/core/event.h"
#include "garage/legacy/counter.h"
#include "garage/legacy/leader_board_data.h"

namespace engine {
class Image;
class ScrollView;
} // namespace engine

namespace Quorvane::FakeLeaderboard::Src::UI {

/// One row of the pop-up.
struct Item {
    void Fill(const PlayerInfo& player, int place) const;

    engine::Node& content;
    engine::Image& icon;
    engine::Text& username;
    Counter& placeCounter;
};

/// A list of made-up rivals that rushes past the player's floating row, until that lands in its new place.
class Popup : public engine::Component {
public:
    struct Widgets {
        engine::Text& title;
        /// Grows in and shrinks away.
        engine::Node& popup;
        /// Floats over the list; its icon shows the direction.
        Item playerItem;
        /// From the top.
        std::vector<Item> allLeaders;
        engine::ScrollView& scrollView;
        /// The row in which the player lands: from the top after a climb, from the end after a fall.
        int upIndex = 0;
        int downIndex = 0;
    };

    Popup(Widgets widgets, const LeaderBoardData& data) : widgets(std::move(widgets)), data(data) {}

    void Show(int oldPlace, int newPlace, engine::Action onComplete);
    void Hide(engine::Action onComplete);

private:
    void FillRows(int newPlace, int targetIndex);
    void FillPlayerRow(const Item& row, int place, bool isUp) const;
    void Resize(float scale, float duration, engine::Action onComplete);

    Widgets widgets;
    const LeaderBoardData& data;
};

} // namespace Quorvane::FakeLeaderboard::Src::UI
