#pragma once

#include "contracts/common.h"

namespace game {

/// Where an ad is shown; the names go to analytics.
enum class PLACEMENT_TYPE {
    NONE = -1,
    COMPLETE_LEVEL,
    RESTART_LEVEL,
    GOLD,
    REVIVE,
    BANNER,
    MULTIPLY_COINS,
    BUY_COLOR_AD,
    UNLOCK_CAR_PART_AD,
    UPGRADE_CAR_PART_AD,
    BUY_MULTICOLOR_AD,
    SKILL_BIGROCKET,
    SKILL_SHIELD,
    SKILL_TRIPPLEROCKET,
    DOUBLE_FIRE,
    NODE_UPGRADE,
    ROCKET_COUNT_BOOSTER,
    Missile_Item,
    LaunchRocketBall,
    RandomCards,
    UltimateCard,
    SupportCard,
};

/// What a rewarded ad grants.
enum class RewardedAdType {
    NONE = -1,
    GOLD,
    REVIVE,
    MULTIPLY_COINS,
    BUY_COLOR_AD = 6,
    UNLOCK_CAR_PART_AD,
    UPGRADE_CAR_PART_AD,
    BUY_MULTICOLOR_AD,
    SKILL_BIGROCKET,
    SKILL_SHIELD,
    SKILL_TRIPPLEROCKET,
    DOUBLE_FIRE,
    NODE_UPGRADE,
    ROCKET_COUNT_BOOSTER,
    Missile_Item,
    LaunchRocketBall,
    RandomCards,
    UltimateCard,
    SupportCard,
};

/// The ad hub: how every feature asks for an ad and learns how it ended.
struct MediationCallbacks {
    using AdClosedHandler = std::function<void(bool watched, RewardedAdType type)>;

    /// Every handler hears every outcome, and (false, NONE) after each watched ad, so a feature acts on its
    /// own type alone and grants only when it was watched.
    std::function<void(const engine::Object& owner, AdClosedHandler)> SubscribeOnAdClosed;
    std::function<void(PLACEMENT_TYPE)> ShowInterstitial;
    /// Does nothing, and no outcome follows, when no ad is loaded.
    std::function<void(PLACEMENT_TYPE, RewardedAdType)> ShowReward;
    std::function<void(bool)> ShowBanner;
    /// Reports the answer to analytics; the two below do not.
    std::function<bool(PLACEMENT_TYPE)> IsRewardReady;
    std::function<bool()> CanTakeReward;
    std::function<bool(PLACEMENT_TYPE)> CheckRewardReady;
};

class IAdTicketAnimator {
public:
    virtual ~IAdTicketAnimator() = default;
    virtual void ActivateTicketAnim(Node& target) = 0;
};

} // namespace game
