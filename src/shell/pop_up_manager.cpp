#include "shell/pop_up_manager.h"

#include <algorithm>

namespace game {

PopUpCallbacks& PopUpManager::Init(std::vector<IPopupRequirements*> participants) {
    popupsManagers = std::move(participants);
    popUpCallbacks.RequestPopUp = [this](PopUpShowCondition condition) { RequestPopUp(condition); };
    popUpCallbacks.onPopUpAction.Subscribe(*this, &PopUpManager::OnPopUp);
    return popUpCallbacks;
}

void PopUpManager::RequestPopUp(PopUpShowCondition condition) {
    bool isFirst = true;
    for (const PopupType type : Candidates(condition)) {
        const bool mayShow = std::exchange(isFirst, false) || popUpData.at(type).canOverlay;
        if (mayShow != IsOpen(type))
            popUpCallbacks.InvokePopUpAction(type, mayShow ? PopUpAction::Show : PopUpAction::Skip);
    }
}

/// What is wanted and what is open, by priority.
std::vector<PopupType> PopUpManager::Candidates(PopUpShowCondition condition) const {
    std::vector<PopupType> candidates;
    for (IPopupRequirements* manager : popupsManagers)
        for (const PopupType type : manager->RequestPopUp(condition))
            candidates.push_back(type);
    for (const PopupType type : openedPopUps)
        if (std::ranges::find(candidates, type) == candidates.end())
            candidates.push_back(type);
    std::ranges::stable_sort(candidates, {}, [this](PopupType type) { return popUpData.at(type).priority; });
    return candidates;
}

bool PopUpManager::IsOpen(PopupType type) const {
    return std::ranges::find(openedPopUps, type) != openedPopUps.end();
}

void PopUpManager::OnPopUp(PopupType type, PopUpAction action) {
    for (IPopupRequirements* manager : popupsManagers)
        manager->OnPopupAction(type, action);
    if (action == PopUpAction::Show)
        openedPopUps.push_back(type);
    else if (IsOpen(type))
        openedPopUps.erase(std::ranges::find(openedPopUps, type));
}

} // namespace game
