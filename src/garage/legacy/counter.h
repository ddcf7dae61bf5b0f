#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine {
class Text;
}

namespace Quorvane::FakeLeaderboard::Src::UI {

/// A label that counts its way from the number that it shows to a new one.
class Counter : public engine::Component {
public:
    explicit Counter(engine::Text& label) : label(label) {}

    void SetCount(int count);
    void SetCountAtOnce(int count);

    /// With {0} where the number goes.
    std::string format = "{0}";
    float duration = 0.7f;

protected:
    virtual std::string Describe(int number) const;

private:
    void Show(int number);

    engine::Text& label;
    int animatedValue = 0;
};

} // namespace Quorvane::FakeLeaderboard::Src::UI

namespace game {

/// The same with a sign in front.
class PlaceAnimCounter : public Quorvane::FakeLeaderboard::Src::UI::Counter {
public:
    using Counter::Counter;

    std::string addSymbol = "#";

private:
    std::string Describe(int number) const override { return addSymbol + Counter::Describe(number); }
};

} // namespace game
