#pragma once

#include "vehicles/cards/battle_card.h"

#include <array>

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Text;
} // namespace engine

namespace game {

class IBattleCardView {
public:
    virtual ~IBattleCardView() = default;

    virtual Node& ViewNode() const = 0;
    /// In English; the view translates it.
    virtual void SetCardName(const std::string& name) = 0;
    virtual void SetCardImage(Picture sprite) = 0;
    virtual void SetSelection(bool isSelected) = 0;
    /// A locked card can still be pressed, which starts its unlocking.
    virtual void SetUnlocked(bool isUnlocked) = 0;
    virtual void SetCardDescription(const std::string& description) = 0;
    virtual void SetRare(BattleCardRare rareType) = 0;

    Event<> OnClick;
};

/// One card on the match screen.
class UiBattleCardView : public engine::Component, public IBattleCardView {
public:
    struct Widgets {
        engine::Button& cardButton;
        engine::Text& cardName;
        engine::Image& cardImage;
        engine::Text& CardDescription;
        engine::CanvasGroup& selectionCanvasGroup;
        engine::CanvasGroup& LockedCanvasGroup;
        /// Null for a card that looks the same at every rarity.
        engine::Graphic* backgroundImage = nullptr;
        /// By `BattleCardRare`.
        std::array<Color, 3> backgrounds{};
        /// For a view that shows cards of many kinds, so that its node can be found as "card_bounce".
        bool namesNodeAfterCard = false;
    };

    explicit UiBattleCardView(const Widgets& widgets) : widgets(widgets) {}

    /// Wires the button.
    void Init();

    Node& ViewNode() const override { return GetNode(); }
    void SetCardName(const std::string& name) override;
    void SetCardImage(Picture sprite) override;
    void SetSelection(bool isSelected) override;
    void SetUnlocked(bool isUnlocked) override;
    void SetCardDescription(const std::string& description) override;
    void SetRare(BattleCardRare rareType) override;

private:
    void CardButtonClicked();

    Widgets widgets;
};

class IBattleCardViewPool {
public:
    virtual ~IBattleCardViewPool() = default;

    virtual void Return(IBattleCardView& item, BattleCardType cardType) = 0;
    virtual IBattleCardView& Get(BattleCardType cardType) = 0;
};

/// Lends out as many ammo views as are needed, and the one support view and the one ultimate view.
class BattleCardViewPool : public IBattleCardViewPool {
public:
    struct Views {
        std::function<UiBattleCardView&(Node& parent)> ammoTemplate;
        UiBattleCardView& ultimateCard;
        UiBattleCardView& supportCard;
        /// Where idle ammo views wait.
        Node& parent;
    };

    explicit BattleCardViewPool(Views views);

    void Return(IBattleCardView& item, BattleCardType cardType) override;
    IBattleCardView& Get(BattleCardType cardType) override;

private:
    void CreatePool(int count);
    IBattleCardView& Take(BattleCardType cardType);

    Views views;
    std::vector<IBattleCardView*> pool;
};

} // namespace game
