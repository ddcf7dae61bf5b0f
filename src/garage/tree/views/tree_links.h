#pragma once

#include "contracts/progress.h"
#include "engine/ui/widget.h"

namespace game {

/// Draws a pipe from every node's prerequisites to it, between the pivots of their views. A pipe is gold
/// between purchased nodes, and sparks run along one that leads on to an available node.
class TreeLinks : public engine::Widget {
public:
    void LeadTo(const IUpgradeNode& node);
    void Draw(engine::Painter& painter) const override;

private:
    struct Link {
        /// That of the node it leads to, as far as its own prerequisite has earned it.
        NodeState State() const;

        const IUpgradeNode* from;
        const IUpgradeNode* to;
    };

    Vec2 PlaceOf(const IUpgradeNode& node) const;

    std::vector<Link> links;
};

} // namespace game
