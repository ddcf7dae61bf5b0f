/*
 * Turns one step's list of touches into events by comparing it with the list of the step before.
 * Touches are first merged into one contact per pair, then exits are raised for pairs that are
 * gone, then enters and stays for the present ones. Spell numbers identify the colliders
 * throughout, so one that was disabled and enabled again counts as new.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* handlerName = "a contact handler";

bool IsTriggerPair(const Touch& touch) {
    return touch.a->IsTrigger() || touch.b->IsTrigger();
}

} // namespace

// A collider recorded with spell 7 and since enabled again with spell 9 fails here, though it is
// the same object.
bool ContactTracker::Side::IsCurrent() const {
    return collider && collider->spell == spell && collider->IsInWorld();
}

void ContactTracker::Report(const std::vector<Touch>& touches) {
    std::swap(current, previous);
    current.clear();
    for (const Touch& touch : touches) {
        const Contact contact{{touch.a, touch.a->spell}, {touch.b, touch.b->spell}, touch};
        // A pair can be listed more than once, as two overlapping triggers are, once from each
        // side. One contact is kept, and an impact replaces a plain touch so that its point and
        // normal are the ones reported.
        Contact* known = Find(current, contact);
        if (!known)
            current.push_back(contact);
        else if (touch.isImpact && !known->touch.isImpact)
            *known = contact;
    }

    for (const Contact& contact : previous)
        if (!Find(current, contact))
            RaiseExit(contact);
    for (const Contact& contact : current)
        if (contact.a.IsCurrent() && contact.b.IsCurrent())
            RaiseTouch(contact, contact.touch.isImpact || !Find(previous, contact));
}

ContactTracker::Contact* ContactTracker::Find(std::vector<Contact>& contacts, const Contact& sought) {
    const auto found = std::ranges::find_if(contacts, [&](const Contact& contact) {
        // Sorting the spells makes the order of the sides irrelevant: 7 and 9 match 9 and 7.
        return std::minmax(contact.a.spell, contact.b.spell) == std::minmax(sought.a.spell, sought.b.spell);
    });
    return found == contacts.end() ? nullptr : &*found;
}

void ContactTracker::RaiseExit(const Contact& contact) {
    const auto tell = [&](const Side& side, const Side& other) {
        // The side that is told must still be in the same spell; the other need only exist, so
        // leaving a collider that was just disabled is still reported.
        if (!side.IsCurrent() || !other.collider)
            return;
        const auto& event =
            IsTriggerPair(contact.touch) ? side.collider->onTriggerExit : side.collider->onCollisionExit;
        Log::Guarded(handlerName, [&] { event.Raise(*other.collider); });
    };
    tell(contact.a, contact.b);
    tell(contact.b, contact.a);
}

void ContactTracker::RaiseTouch(const Contact& contact, bool isNew) {
    const Touch& touch = contact.touch;
    // The second side is told even when the first has left in its handler: two rockets that meet both
    // explode.
    const auto tell = [&](const Side& side, Collider& other, Vec2 normal) {
        if (!side.IsCurrent())
            return;
        Log::Guarded(handlerName, [&] {
            if (IsTriggerPair(touch))
                (isNew ? side.collider->onTriggerEnter : side.collider->onTriggerStay).Raise(other);
            else if (isNew)
                side.collider->onCollisionEnter.Raise({other, touch.point, normal});
        });
    };
    // Each side gets the normal out of the other's surface. For ground `a` under a rocket `b`,
    // with normal (0,1), the ground is told (0,-1) and the rocket (0,1).
    tell(contact.a, *touch.b, -touch.normal);
    tell(contact.b, *touch.a, touch.normal);
}

} // namespace engine
