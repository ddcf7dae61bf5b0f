#pragma once

#include "contracts/progress.h"
#include "contracts/screens.h"

namespace engine {
class Button;
class CanvasGroup;
class ScrollView;
} // namespace engine

namespace game {

/// The tree's screen. It opens at the column of the last purchase.
class UpgradeTreeUiPanel : public engine::Component, public IUiPanel {
public:
    UpgradeTreeUiPanel(engine::CanvasGroup& cg, engine::Button& closeButton, engine::ScrollView& scrollRect);

    void Init(const IUpgradeTreeManager& manager) { upgradeTreeManager = &manager; }
    void Show(bool val) override;

private:
    void SnapTo(const IUpgradeNode& node);

    engine::CanvasGroup& cg;
    engine::ScrollView& scrollRect;
    const IUpgradeTreeManager* upgradeTreeManager = nullptr;
};

/// Opens the tree from the lobby. Its badge says that some node is available.
class UpgradeTreeButton : public engine::Component {
public:
    UpgradeTreeButton(engine::Button& button, engine::CanvasGroup& notificator)
        : button(button), notificator(notificator) {}

    void Init(IUiPanel& panel, IUpgradeTreeManager& manager);

private:
    engine::Button& button;
    engine::CanvasGroup& notificator;
};

} // namespace game
