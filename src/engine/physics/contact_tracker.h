#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Two colliders that touched or overlapped at some moment of a step.
struct Touch {
    Collider* a;
    Collider* b;
    Vec2 point;
    /// Out of `a`, toward `b`.
    Vec2 normal;
    /// A projectile ran into something. That is news even when the two touched already, as on a bounce from
    /// one wall of a crater to the other.
    bool isImpact = false;
};

/// Turns the touches of each step into the colliders' enter, stay and exit events.
class ContactTracker {
public:
    /// Compares with the step before and raises the events. A handler may disable or destroy anything; the
    /// contacts of such a collider that are still waiting are dropped.
    void Report(const std::vector<Touch>& touches);

private:
    struct Side {
        Ref<Collider> collider;
        std::uint64_t spell;

        bool IsCurrent() const;
    };

    struct Contact {
        Side a;
        Side b;
        Touch touch;
    };

    static Contact* Find(std::vector<Contact>& contacts, const Contact& sought);
    static void RaiseExit(const Contact& contact);
    static void RaiseTouch(const Contact& contact, bool isNew);

    std::vector<Contact> current;
    std::vector<Contact> previous;
};

} // namespace engine
