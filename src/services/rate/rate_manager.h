#pragma once

#include "contracts/analytics.h"
#include "contracts/pop_ups.h"
#include "engine/core/date_time.h"
#include "services/rate/rate_callbacks.h"

namespace game {

class GamePlaySaveCallbacks;
class RateUsSaveCallbacks;

/// Decides when to ask for a rating. Either answer ends the asking for good; closing postpones it.
class RateManager : public engine::Component, public IPopupRequirements {
public:
    struct Settings {
        /// How long closing the prompt postpones it.
        std::chrono::seconds openInterval{86400};
        /// How long each run is left in peace.
        std::chrono::seconds sessionTimeInterval{300};
        std::string storeHost;
        std::string packageId;
        /// Is given the link to the game's page in the store.
        std::function<void(const std::string& link)> openLink;
    };

    explicit RateManager(Settings settings) : settings(std::move(settings)) {}

    RateCallbacks& Init(IAnalytic& analytic, const GamePlaySaveCallbacks& gamePlaySaveCallbacks,
                        RateUsSaveCallbacks& saveCallbacks);

    /// Whether the prompt may open by itself now.
    bool TryToOpen();

    std::vector<PopupType> RequestPopUp(PopUpShowCondition condition) override;
    void OnPopupAction(PopupType type, PopUpAction action) override;

private:
    void OnRate();
    void OnRefuse();
    void OnClose();
    void Report(const std::string& result);

    Settings settings;
    IAnalytic* analytic = nullptr;
    const GamePlaySaveCallbacks* gamePlaySaveCallbacks = nullptr;
    RateUsSaveCallbacks* saveCallbacks = nullptr;
    RateCallbacks rateCallBacks;
    std::string reasonOpen;
    engine::DateTime openDelay;
};

} // namespace game
