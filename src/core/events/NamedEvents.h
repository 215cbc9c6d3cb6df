/*
 * Gives four event instantiations type names of their own for reflection. Each class adds only a
 * Describe, so its handling of listeners is that of its Platform::Event base.
 */
#pragma once
// Events with fixed argument types, for general use.

#include "platform/events/Event.h"

#include <string>

namespace Fernix::Events {

class FloatEvent : public Platform::Event<float> {
public:
    static void Describe(Platform::TypeBuilder<FloatEvent>& t) {
        // Event needs no Platform qualifier here because the base template's name is visible
        // inside the class.
        t.Name("Fernix.Events.FloatEvent").Base<Event<float>>();
    }
};

class IntEvent : public Platform::Event<int> {
public:
    static void Describe(Platform::TypeBuilder<IntEvent>& t) {
        t.Name("Fernix.Events.IntEvent").Base<Event<int>>();
    }
};

class StringEvent : public Platform::Event<std::string> {
public:
    static void Describe(Platform::TypeBuilder<StringEvent>& t) {
        t.Name("Fernix.Events.StringEvent").Base<Event<std::string>>();
    }
};

// An advertisement's two texts (placement and result).
class AdEvent : public Platform::Event<std::string, std::string> {
public:
    // Both arguments are strings, so the compiler cannot catch a handler that swaps them.
    static void Describe(Platform::TypeBuilder<AdEvent>& t) {
        t.Name("Fernix.Events.AdEvent").Base<Event<std::string, std::string>>();
    }
};

} // namespace Fernix::Events
