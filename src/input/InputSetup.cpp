/*
 * Registers the input library's component, enumeration and events by asking for the type of each.
 */
#include "input/InputSetup.h"

#include "input/InputManager.h"
#include "input/internal/TapEvents.h"

namespace Fernix::Input {

void RegisterInputTypes() {
    using Platform::TypeOf;
    TypeOf<InputManager>();
    TypeOf<SwipeDirection>();
    TypeOf<Events::SwipeEvent>();
    // The form without arguments is the base that the four tap events name.
    TypeOf<Internal::InputEvent<>>();
    TypeOf<Internal::TapDownEvent>();
    TypeOf<Internal::TapUpEvent>();
    TypeOf<Internal::WhileTapDownEvent>();
    TypeOf<Internal::WhileTapUpEvent>();
}

} // namespace Fernix::Input
