#include "scenes/cards/card_file.h"

#include "engine/core/data.h"

#include <algorithm>

namespace game {
namespace {

using engine::Data;

std::vector<AmmoBattleCardInfo> ReadAmmoCards(const Data& cards, BattleCardType type) {
    return cards.List([type](const Data& card) {
        return AmmoBattleCardInfo{
            {card["id"].Enum<BattleCardId>(), type, card["rarity"].Enum<BattleCardRare>()},
            card["projectile"].Enum<ProjectileType>()};
    });
}

SupportBattleCardInfo ReadSupportCard(const Data& card) {
    return {{card["id"].Enum<BattleCardId>(), BattleCardType::Support, BattleCardRare::Uncommon},
            Picture(card["icon"].Text()),
            card["name"].Text(),
            card["buff"].Enum<BuffType>()};
}

template <typename Info>
CardOdds ReadOdds(const Data& weights, const std::vector<Info>& known) {
    CardOdds odds;
    for (const std::string& name : weights.Keys()) {
        const auto id = weights.EnumNamed<BattleCardId>(name);
        const Data weight = weights[name];
        weight.Require(
            std::any_of(known.begin(), known.end(), [id](const Info& info) { return info.cardId == id; }),
            "is not a card of this kind");
        odds.push_back({weight.Positive().Float(), id});
    }
    weights.Require(!odds.empty(), "needs at least one card");
    return odds;
}

CardBalances ReadBalances(const Data& balances, const BattleCardInfos& cards) {
    return balances.List([&cards](const Data& balance) {
        return RewardBattleCardBalance{
            .usageLimiter = balance["rewards"].Positive().Int(),
            .rewardCards = ReadOdds(balance["ammo"], cards.ammoCardsInfo),
            .supportCards = ReadOdds(balance["support"], cards.SupportCardInfos),
            .premiumCards = ReadOdds(balance["premium"], cards.PremiumAmmoCardsInfo),
        };
    });
}

} // namespace

BattleCardsRoot::Settings ReadCards(const Data& data) {
    const BattleCardInfos cards{
        .ammoCardsInfo = ReadAmmoCards(data["ammo"], BattleCardType::Ammo),
        .PremiumAmmoCardsInfo = ReadAmmoCards(data["premium"], BattleCardType::Ultimate),
        .SupportCardInfos = data["support"].List(ReadSupportCard),
    };
    const Data loop = data["repeatingBalances"];
    loop.Require(!loop.Items().empty(), "needs at least one balance");
    return {cards, ReadBalances(data["firstBalances"], cards), ReadBalances(loop, cards)};
}

} // namespace game
