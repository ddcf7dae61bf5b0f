#pragma once

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace engine {

/// Lets its node spring up each time that `group` comes into view.
class PopIn : public Widget {
public:
    explicit PopIn(const CanvasGroup& group) : group(group) {}

    void LateUpdate() override { age = group.alpha > 0 ? std::min(age + Time::step, duration) : 0; }

    void Adjust(Appearance& appearance) const override {
        appearance.SpringUp(GetRect().LocalRect().Center(), startScale, age / duration);
    }

private:
    static constexpr float duration = 0.26f;
    static constexpr float startScale = 0.8f;

    void OnEnable() override { age = 0; }

    const CanvasGroup& group;
    float age = 0;
};

} // namespace engine
