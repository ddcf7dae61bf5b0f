#pragma once

#include "contracts/common.h"

namespace game {

enum class PopupType { TeamMode = 0, RateUs = 2, LEAGUETUTORIAL = 7, NEWPARTSUNLOCK = 8 };
enum class PopUpAction { Show, ManualShow, Close, Refuse, Accept, Skip };
enum class PopUpShowCondition { AfterInterstitial, OnMenuEnter, OnRankChanges, OnMenuLose };

/// The pop-up queue's hub: requests go in, and every opening, closing and answer comes out as one event.
struct PopUpCallbacks {
    void InvokePopUpAction(PopupType type, PopUpAction action) const { onPopUpAction.Raise(type, action); }

    Event<PopupType, PopUpAction> onPopUpAction;
    std::function<void(PopUpShowCondition)> RequestPopUp;
};

/// A manager that sometimes wants a pop-up shown.
class IPopupRequirements {
public:
    virtual ~IPopupRequirements() = default;

    /// Empty when it wants none.
    virtual std::vector<PopupType> RequestPopUp(PopUpShowCondition condition) = 0;
    virtual void OnPopupAction(PopupType type, PopUpAction action) = 0;
};

} // namespace game
