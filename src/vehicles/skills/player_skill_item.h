/*
 * Keeps the player's stock of a skill together with the price and icons shown for it.
 * `PlayerSkillItem` copies the `SkillInfo` it is given, so its charges are counted apart from the
 * ones a battle spends.
 */
#pragma once

#include "vehicles/skills/skills.h"

#include <algorithm>
#include <map>

namespace game {

struct SkillUiSettings {
    /// In gold.
    int price = 0;
    Picture menuIcon;
    Picture buttonIcon;
};

/// A skill that the player can buy, and the charges in stock.
class IPlayerSkill {
public:
    virtual ~IPlayerSkill() = default;

    virtual int price() const = 0;
    virtual Picture menuIcon() const = 0;
    virtual Picture buttonIcon() const = 0;
    virtual SkillType skillType() const = 0;
    virtual const SkillInfo& info() const = 0;
    // Replaces the stock outright. Unlike `AddCapacity`, the implementation below does not clamp,
    // so the value is kept exactly as given.
    virtual void Setcapacity(int val) = 0;
    /// Not below 0.
    virtual void AddCapacity(int val) = 0;
};

using SkillCollection = std::map<SkillType, IPlayerSkill*>;

class PlayerSkillItem : public IPlayerSkill {
public:
    PlayerSkillItem(const SkillUiSettings& settings, SkillType type, const SkillInfo& stock)
        : settings(settings), type(type), stock(stock) {}

    int price() const override { return settings.price; }
    Picture menuIcon() const override { return settings.menuIcon; }
    Picture buttonIcon() const override { return settings.buttonIcon; }
    SkillType skillType() const override { return type; }
    const SkillInfo& info() const override { return stock; }
    void Setcapacity(int val) override { stock.capacity = val; }
    // A negative `val` takes charges away, and the sum stops at zero: with 2 in stock, adding -3
    // leaves 0, not -1.
    void AddCapacity(int val) override { stock.capacity = std::max(0, stock.capacity + val); }

private:
    SkillUiSettings settings;
    SkillType type;
    SkillInfo stock;
};

} // namespace game
