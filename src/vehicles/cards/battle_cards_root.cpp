/*
 * Puts the card system of one player together and switches it on and off. Init builds the model
 * first and then the presenter, which is given the model's global deck model. AssignDeck uses the
 * model without a check, so Init must have run before it. After that, true puts the deck into
 * play, and false empties and unassigns it.
 */
#include "vehicles/cards/battle_cards_root.h"

#include "vehicles/cards/battle_card_deck.h"
#include "vehicles/cards/deck_extra_card_manager.h"
#include "vehicles/cards/deck_global_manager.h"
#include "vehicles/weapons/projectile_loader.h"

namespace game {

/// In the order of construction: the analyzer must hear of a new card before the deck does.
struct BattleCardsRoot::Model {
    Model(const Settings& settings, MediationCallbacks& ads, IProjectileLoaderManager& inventory,
          const std::vector<IProjectileLauncher*>& launchers, Vehicle& player, IFXHitManager& hitManager)
        : projectileLoaderManager(inventory), buffs(hitManager),
          fabric(buffs, settings.cards, launchers, player),
          creator(fabric, settings.rewardBattleCardBalancesLinear, settings.rewardBattleCardBalancesLoop, 0),
          extraCards(creator, inventory), analyzer(extraCards), globalDeckModel(creator, ads),
          deck(analyzer, extraCards, creator.CreateDefaulCard(inventory), player, globalDeckModel) {
        // Done in the body, when all members exist, so the deck is handed over fully built.
        globalDeckModel.RegisterDeck(deck);
    }

    IProjectileLoaderManager& projectileLoaderManager;
    BuffCollection buffs;
    BattleCardFabric fabric;
    CardCreator creator;
    DeckExtraCardManager extraCards;
    DeckAnalyzer analyzer;
    DeckGlobalManager globalDeckModel;
    // Members are built in the order of declaration, whatever the initialiser list says. The deck
    // takes the analyzer, the extra cards, the creator and the global model, so it must stay below
    // them.
    BattleCardDeck deck;
};

BattleCardsRoot::BattleCardsRoot(Settings settings, const UiCardDeckPanel& uiCardDeckPanel,
                                 BattleCardViewPool::Views views)
    : settings(std::move(settings)), uiCardDeckPanel(uiCardDeckPanel), viewPool(std::move(views)) {}

// Defined here because deleting the model needs the full type of Model, which only this source
// file has.
BattleCardsRoot::~BattleCardsRoot() = default;

void BattleCardsRoot::Init(MediationCallbacks& mediationCallbacks,
                           IProjectileLoaderManager& projectileLoaderManager,
                           const std::vector<IProjectileLauncher*>& launchers, Vehicle& playerVehicle,
                           IFXHitManager& hitManager) {
    model = std::make_unique<Model>(settings, mediationCallbacks, projectileLoaderManager, launchers,
                                    playerVehicle, hitManager);
    deckPresenter = std::make_unique<DeckPresenter>(model->globalDeckModel, uiCardDeckPanel, viewPool);
}

void BattleCardsRoot::AssignDeck(bool val) {
    if (val) {
        model->deck.UpdateDeck();
        return;
    }
    model->deck.OnReset();
    model->deck.UnassignDeck();
    // The inventory is reset last, because resetting the deck can select the default card, and
    // applying that one can change the selected projectile.
    model->projectileLoaderManager.OnReset();
}

} // namespace game
