#include "scenes/hud/name_plates.h"

#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "match/hud/name_panel.h"

#include <algorithm>

namespace game {
namespace {

using namespace engine::kit;

constexpr Vec2 plateSize{240, 60};
constexpr Vec2 barSize{120, 22};

/// Shows what a hit took as a pale piece, which lingers and then drains away.
class HealthBar : public engine::Bar {
public:
    HealthBar() : Bar(theme::green, theme::deepPanel) {}

    void LateUpdate() override {
        sinceHit = fillAmount < lastFill ? 0 : sinceHit + Time::Delta();
        lastFill = fillAmount;
        lingering = std::max(fillAmount, lingering - (sinceHit > lingerTime ? drainRate * Time::Delta() : 0));
    }

    void Draw(engine::Painter& painter) const override {
        const Rect& box = GetRect().LocalRect();
        engine::DrawBox(painter, box, trackColor, {.radius = engine::infinity, .border = border});
        if (lingering > fillAmount)
            engine::DrawBox(painter, Filled(lingering), theme::cream, {.radius = engine::infinity});
        if (fillAmount > 0)
            engine::DrawBox(painter, Filled(fillAmount), color,
                            {.radius = engine::infinity, .lip = 3, .gloss = 0.4f});
    }

private:
    static constexpr float border = 3.5f;
    static constexpr float lingerTime = 0.45f;
    static constexpr float drainRate = 0.9f;

    /// Never less than a full dot, so that the last of a vehicle's health can be seen.
    Rect Filled(float amount) const {
        const Rect inside = GetRect().LocalRect().Grown(-border);
        return {inside.min, {Lerp(inside.min.x + inside.Size().y, inside.max.x, amount), inside.max.y}};
    }

    float lastFill = 1;
    float lingering = 1;
    float sinceHit = 0;
};

/// Draws its plate higher than it is placed.
class PlateLift : public engine::Widget {
public:
    explicit PlateLift(const engine::CanvasGroup& group) : group(group) {}

    bool IsShown() const { return group.alpha > 0; }
    Vec2 Place() const { return GetRect().AnchoredPosition(); }
    float ShownHeight() const { return Place().y + lift; }

    void Adjust(engine::Appearance& appearance) const override {
        appearance.Apply(engine::Transform::Of({0, lift}));
    }

    float lift = 0;

private:
    const engine::CanvasGroup& group;
};

/// Stacks the plates of vehicles that are bunched together, so that each can be read.
class PlateStacker : public engine::Component {
public:
    void Add(PlateLift& plate) { plates.push_back(&plate); }

    void LateUpdate() override {
        // By where they are shown, so that two level plates do not keep changing places.
        std::sort(plates.begin(), plates.end(),
                  [](const PlateLift* a, const PlateLift* b) { return a->ShownHeight() < b->ShownHeight(); });
        for (std::size_t i = 0; i < plates.size(); ++i)
            plates[i]->lift =
                Lerp(plates[i]->lift, LiftAboveLowerPlates(i), Clamp01(easeRate * Time::Delta()));
    }

private:
    /// What a plate with a name of usual length covers.
    static constexpr Vec2 footprint{170, 54};
    static constexpr float easeRate = 18;

    float LiftAboveLowerPlates(std::size_t index) const {
        const Vec2 place = plates[index]->Place();
        float height = place.y;
        for (std::size_t i = 0; i < index; ++i) {
            const PlateLift& lower = *plates[i];
            const Vec2 apart{lower.Place().x - place.x, lower.ShownHeight() - height};
            if (lower.IsShown() && std::abs(apart.x) < footprint.x && std::abs(apart.y) < footprint.y)
                height = lower.ShownHeight() + footprint.y;
        }
        return height - place.y;
    }

    std::vector<PlateLift*> plates;
};

NameContaier& BuildNamePlate(Node& parent) {
    engine::CanvasGroup& group = Layer(parent, "name_plate", Sized(plateSize));
    Node& plate = group.GetNode();
    parent.Get<PlateStacker>()->Add(plate.Add<PlateLift>(group));
    engine::Text& name = Label(plate, {.name = "nickname", .at = Along(Edge::Top, 36), .size = 26});
    auto& bar = Group(plate, "health", At(Anchor::Bottom, {0, 3}, barSize)).Add<HealthBar>();
    return plate.Add<NameContaier>(group, name, bar);
}

} // namespace

NamePanel& BuildNamePlates(Node& parent) {
    engine::CanvasGroup& group = Layer(Screen(parent, "name_plates", canvases::namePlates), "plates");
    group.GetNode().Add<PlateStacker>();
    const NamePanel::Settings settings{
        .plateTemplate = BuildNamePlate,
        .allyColor = theme::green,
        .enemyColor = theme::red,
        .playerNameColor = theme::gold,
    };
    return group.GetNode().Add<NamePanel>(group, settings);
}

} // namespace game
