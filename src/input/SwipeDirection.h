#pragma once
// The framework's four swipe directions (not the skateboarding game's own enumeration, whose values
// differ).

#include "platform/reflection/TypeOf.h"

namespace Fernix::Input {

enum class SwipeDirection { up = 0, right = 1, left = 2, down = 3 };

void Describe(Platform::TypeBuilder<SwipeDirection>& t);

} // namespace Fernix::Input
