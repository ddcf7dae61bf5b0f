#pragma once

#include "contracts/pop_ups.h"
#include "engine/scene/component.h"

#include <map>
#include <vector>

namespace game {

struct PopUpData {
    /// The lower value opens first.
    int priority = 0;
    /// May open while another pop-up is shown.
    bool canOverlay = false;
};

/// Decides which of the pop-ups that are wanted at one moment open. One that loses is not queued: its
/// manager keeps the wish and offers it again at the next request.
class PopUpManager : public engine::Component {
public:
    explicit PopUpManager(std::map<PopupType, PopUpData> popUpData) : popUpData(std::move(popUpData)) {}

    PopUpCallbacks& Init(std::vector<IPopupRequirements*> participants);
    void RequestPopUp(PopUpShowCondition condition);

private:
    std::vector<PopupType> Candidates(PopUpShowCondition condition) const;
    bool IsOpen(PopupType type) const;
    void OnPopUp(PopupType type, PopUpAction action);

    std::map<PopupType, PopUpData> popUpData;
    std::vector<IPopupRequirements*> popupsManagers;
    PopUpCallbacks popUpCallbacks;
    std::vector<PopupType> openedPopUps;
};

} // namespace game
