#pragma once

#include "contracts/pop_ups.h"
#include "engine/core/tween.h"

#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class IAnalytic;
struct ShopItem;
struct SkinCallbacks;

/// A pop-up that follows a change of rank. It opens when the queue says so, and tells the queue when it
/// closes.
class LeaguePopUp : public engine::Component {
public:
    struct Frame {
        engine::CanvasGroup& cg;
        /// Has the pop-up's opening state.
        engine::Animator& anim;
        /// The part that grows as it opens, and the one that shrinks as it closes.
        Node& openingPart;
        Node& closingPart;
        engine::Button& growingButton;
        engine::Button& close;
        float openTime;
    };

    bool IsOpen() const { return isOpen; }
    void Show(bool val);
    void ForceClose();

protected:
    /// The button takes `buttonDelay` times as long to grow as the rest.
    LeaguePopUp(Frame frame, PopupType type, std::string openingState, float buttonDelay)
        : frame(frame), type(type), openingState(std::move(openingState)), buttonDelay(buttonDelay) {}

    void Init(PopUpCallbacks& callbacks);

    /// For actions that are addressed to this pop-up.
    virtual void OnPopupAction(PopUpAction action);
    virtual void OnClosed() {}

private:
    void Open();
    void Close();
    void Deactivate();

    Frame frame;
    PopupType type;
    std::string openingState;
    float buttonDelay;
    PopUpCallbacks* popUpCallbacks = nullptr;
    bool isOpen = false;
    engine::Tween seq;
};

/// Announces that team mode is open.
class TeamModePanel : public LeaguePopUp {
public:
    explicit TeamModePanel(Frame frame) : LeaguePopUp(frame, PopupType::TeamMode, "Appear", 2) {}

    using LeaguePopUp::Init;
};

/// Explains the ladder on two pages. The growing button turns the page.
class LeagueUiTutorialPopUp : public LeaguePopUp {
public:
    LeagueUiTutorialPopUp(Frame frame, engine::CanvasGroup& panel1CG, engine::CanvasGroup& panel2CG);

    void Init(IAnalytic& analyticService, PopUpCallbacks& callbacks);
    void NextWindow() { ShowPage(false); }

private:
    void OnPopupAction(PopUpAction action) override;
    void ShowPage(bool isFirst);

    engine::CanvasGroup& panel1CG;
    engine::CanvasGroup& panel2CG;
    IAnalytic* analytic = nullptr;
};

/// Shows what a new league has brought to the garage.
class LeagueNewPartsPopUp : public LeaguePopUp {
public:
    struct Slot {
        /// Inactive while it is empty.
        Node& card;
        Node& iconHolder;
        engine::Text& name;
    };

    LeagueNewPartsPopUp(Frame frame, std::vector<Slot> containers)
        : LeaguePopUp(frame, PopupType::NEWPARTSUNLOCK, "GridItemsAppear", 1),
          containers(std::move(containers)) {}

    void Init(SkinCallbacks& skins, PopUpCallbacks& callbacks);
    /// Items beyond the last slot are left out.
    void OnItemsAvailible(const std::vector<ShopItem*>& unlockedItems);

private:
    void OnPopupAction(PopUpAction action) override;
    void OnClosed() override { ClearIcons(); }
    void ClearIcons();

    std::vector<Slot> containers;
    std::vector<Node*> listOfIcons;
    SkinCallbacks* skinCallbacks = nullptr;
};

} // namespace game
