/*
 * Defines two event types, one passing an unlockable and one a category, each adding only a
 * reflected name to the base event. The payloads are pointers, so forward declarations are enough
 * here.
 */
#pragma once
// Events that carry one unlockable or one category.

#include "platform/events/Event.h"

namespace Fernix::Unlockables {

class Unlockable;
struct UnlockableCategory;

class UnlockableObjectEvent : public Platform::Event<Unlockable*> {
public:
    static void Describe(Platform::TypeBuilder<UnlockableObjectEvent>& t) {
        t.Name("Fernix.Unlockables.UnlockableObjectEvent").Base<Event<Unlockable*>>();
    }
};

class UnlockableCategoryEvent : public Platform::Event<UnlockableCategory*> {
public:
    static void Describe(Platform::TypeBuilder<UnlockableCategoryEvent>& t) {
        t.Name("Fernix.Unlockables.UnlockableCategoryEvent").Base<Event<UnlockableCategory*>>();
    }
};

} // namespace Fernix::Unlockables
