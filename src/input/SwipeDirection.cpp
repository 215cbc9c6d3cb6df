/*
 * Registers the enumeration's name and the name of each value, in the order of their numbers.
 */
#include "input/SwipeDirection.h"

namespace Fernix::Input {

void Describe(Platform::TypeBuilder<SwipeDirection>& t) {
    t.Name("Fernix.Input.SwipeDirection");
    t.Value("up", SwipeDirection::up).Value("right", SwipeDirection::right);
    t.Value("left", SwipeDirection::left).Value("down", SwipeDirection::down);
}

} // namespace Fernix::Input
