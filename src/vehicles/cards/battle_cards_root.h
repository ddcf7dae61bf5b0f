#pragma once

#include "vehicles/cards/battle_card_fabric.h"
#include "vehicles/cards/card_creator.h"
#include "vehicles/cards/deck_presenter.h"

namespace game {

struct MediationCallbacks;

/// Builds and owns everything about the player's cards, and takes the deck into and out of matches.
class BattleCardsRoot : public engine::Component {
public:
    struct Settings {
        BattleCardInfos cards;
        CardBalances rewardBattleCardBalancesLinear;
        CardBalances rewardBattleCardBalancesLoop;
    };

    BattleCardsRoot(Settings settings, const UiCardDeckPanel& uiCardDeckPanel,
                    BattleCardViewPool::Views views);
    ~BattleCardsRoot() override;

    /// The projectile pools must be ready by the first match, as the cards take their names from them.
    void Init(MediationCallbacks& mediationCallbacks, IProjectileLoaderManager& projectileLoaderManager,
              const std::vector<IProjectileLauncher*>& launchers, Vehicle& playerVehicle,
              IFXHitManager& hitManager);

    /// True once a match has loaded; false on the way back to the lobby, which drops all unused cards.
    void AssignDeck(bool val);

    /// From `Init` on.
    std::unique_ptr<DeckPresenter> deckPresenter;

private:
    struct Model;

    Settings settings;
    UiCardDeckPanel uiCardDeckPanel;
    BattleCardViewPool viewPool;
    std::unique_ptr<Model> model;
};

} // namespace game
