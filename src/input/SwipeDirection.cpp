/*
 * Gives swipe directions their names and opposites; the names come from the reflection data that
 * Describe fills in.
 */
#include "input/SwipeDirection.h"

namespace Fernix::Input {

const char* SwipeDirectionName(SwipeDirection direction) {
    const Platform::EnumValue* value =
        Platform::TypeOf<SwipeDirection>().FindEnum(static_cast<std::int64_t>(direction));
    // A number outside the four values has no entry and reads as "unknown". The returned text
    // belongs to the reflection entry, not to the caller.
    return value ? value->name.c_str() : "unknown";
}

SwipeDirection OppositeOf(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::up:
        return SwipeDirection::down;
    case SwipeDirection::down:
        return SwipeDirection::up;
    case SwipeDirection::left:
        return SwipeDirection::right;
    case SwipeDirection::right:
        break;
    }
    // Reached for right, and also for a value outside the enum.
    return SwipeDirection::left;
}

void Describe(Platform::TypeBuilder<SwipeDirection>& t) {
    t.Name("Fernix.Input.SwipeDirection");
    // These strings are what SwipeDirectionName returns, so renaming one changes both content and
    // logs.
    t.Value("up", SwipeDirection::up).Value("down", SwipeDirection::down);
    t.Value("left", SwipeDirection::left).Value("right", SwipeDirection::right);
}

} // namespace Fernix::Input
