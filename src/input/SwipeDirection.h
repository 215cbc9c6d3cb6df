#pragma once
// The four swipe directions, one type for the framework's swipe events and for the skateboarding
// game's tricks. Content names the directions ("up"); the numbering is the one the game's tricks
// always had, in the order the classifier tests them, and the autoplay bot counts through it when
// it picks a wrong swipe.

#include "platform/reflection/TypeOf.h"

#include <cstdint>

namespace Fernix::Input {

enum class SwipeDirection : std::int32_t { up = 0, down = 1, left = 2, right = 3 };

// The direction's name as content and logs write it ("left").
const char* SwipeDirectionName(SwipeDirection direction);
// The swipe the other way: up for down, left for right.
SwipeDirection OppositeOf(SwipeDirection direction);

void Describe(Platform::TypeBuilder<SwipeDirection>& t);

} // namespace Fernix::Input
