#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine {

/// Makes its node's rectangle pressable. The node and all below it swell under the mouse, give way under a
/// press and dim while the button is not interactable.
class Button : public Control {
public:
    /// Clicks as a press would, unless the button is not interactable.
    void Click();

    /// How far down it is, from 0 to 1, for whatever draws it.
    float Depression() const { return depression.Value(); }
    float Highlight() const { return highlight.Value(); }

    void Adjust(Appearance& appearance) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;
    void OnHover(bool isOver) override;
    bool KeepsDrag() const override { return false; }

    Event<> onClick;
    /// Off for a button that should not move, such as a whole screen to tap.
    bool animated = true;
    /// Off where the looks have a disabled state of their own.
    bool fadesWhenDisabled = true;

private:
    /// A value on its way to 0 or 1. It is worked out from the clock, so that no button needs an update.
    struct Glide {
        float Value() const;
        void Toward(bool on);

        float from = 0;
        float to = 0;
        double since = 0;
    };

    Glide depression;
    Glide highlight;
};

} // namespace engine
