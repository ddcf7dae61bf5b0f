/*
 * Keeps a list of targets and picks the one nearest to a given node. Entries are matched by
 * address, and DoReset empties the whole list. It has to be called before a new match's ball is
 * added, or the old entry stays on.
 */
#pragma once

#include "contracts/field_callbacks.h"

namespace game {

/// The things that football bots aim at.
class ITargetGetter {
public:
    using Targets = std::vector<Ref<IGroundedTarget>>;

    virtual ~ITargetGetter() = default;

    /// The first of equals; null when there is none.
    virtual IGroundedTarget* GetnearestTarget(const Node& from) const = 0;
    virtual void AddTarget(IGroundedTarget& target) = 0;
    virtual void RemoveTarget(const IGroundedTarget& target) = 0;
    virtual const Targets& GetTargets() const = 0;
    virtual void DoReset() = 0;
};

class FootballTargetGetter : public ITargetGetter {
public:
    IGroundedTarget* GetnearestTarget(const Node& from) const override;
    void AddTarget(IGroundedTarget& target) override { targets.emplace_back(&target); }
    // Erases every entry for that target, so one added twice is gone after a single call.
    void RemoveTarget(const IGroundedTarget& target) override { std::erase(targets, &target); }
    const Targets& GetTargets() const override { return targets; }
    void DoReset() override { targets.clear(); }

private:
    Targets targets;
};

} // namespace game
