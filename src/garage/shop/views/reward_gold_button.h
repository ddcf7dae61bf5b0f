#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

struct RewardCoinsCallbacks;

/// Offers free gold for an ad, and counts down while the offer is locked.
class RewardGoldButton : public engine::Component {
public:
    struct Widgets {
        engine::Button& getRewardbutton;
        Node& delayMessage;
        engine::Text& dedlaytext;
        engine::Text& goldText;
        /// Shown while the offer is open; may be null.
        Node* saleIndicator = nullptr;
    };

    explicit RewardGoldButton(const Widgets& widgets) : widgets(widgets) {}

    /// Before the saved data is loaded.
    void Init(RewardCoinsCallbacks& rewardCallbacks);

private:
    void OnLockReward(bool locked);

    Widgets widgets;
};

} // namespace game
