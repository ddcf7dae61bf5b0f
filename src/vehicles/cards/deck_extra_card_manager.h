#pragma once

#include "vehicles/cards/battle_card.h"

namespace game {

class ICardCreator;

/// Makes the cards that come on top of the default one, and announces them.
class IDeckExtraCardManager {
public:
    virtual ~IDeckExtraCardManager() = default;

    virtual void AddRewardCards() = 0;
    /// These three make no card while nobody listens.
    virtual void AddSupportCard() = 0;
    virtual void AddUltimateCard() = 0;
    virtual void AddFreeUltimateCard() = 0;

    Event<const BattleCardList&> onRewardCardsAdded;
    Event<BattleCardPtr> onHealCardAdded;
    Event<BattleCardPtr> onUltimateCardAdded;
};

class DeckExtraCardManager : public IDeckExtraCardManager {
public:
    static constexpr int cardsPerReward = 3;

    DeckExtraCardManager(ICardCreator& cardCreator, IProjectileLoaderManager& launcherInventory)
        : cardCreator(cardCreator), launcherInventory(launcherInventory) {}

    void AddRewardCards() override;
    void AddSupportCard() override;
    void AddUltimateCard() override;
    void AddFreeUltimateCard() override;

private:
    ICardCreator& cardCreator;
    IProjectileLoaderManager& launcherInventory;
};

} // namespace game
