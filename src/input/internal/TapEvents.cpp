/*
 * Each event polls the primary button in CheckEvent and raises itself when its own condition
 * holds. The down and up events look for a change in the current frame; the two "while" events
 * look at the held state, so they raise at every poll for as long as it lasts.
 */
#include "input/internal/TapEvents.h"

#include "platform/input/Input.h"

namespace Fernix::Input::Internal {

namespace {
constexpr int PrimaryButton = 0;
}

void TapDownEvent::CheckEvent() {
    if (Platform::Input::GetMouseButtonDown(PrimaryButton)) Raise();
}
void TapDownEvent::Describe(Platform::TypeBuilder<TapDownEvent>& t) {
    t.Name("Fernix.Input.Internal.TapDownEvent").Base<InputEvent<>>();
}

void TapUpEvent::CheckEvent() {
    if (Platform::Input::GetMouseButtonUp(PrimaryButton)) Raise();
}
void TapUpEvent::Describe(Platform::TypeBuilder<TapUpEvent>& t) {
    t.Name("Fernix.Input.Internal.TapUpEvent").Base<InputEvent<>>();
}

void WhileTapDownEvent::CheckEvent() {
    if (Platform::Input::GetMouseButton(PrimaryButton)) Raise();
}
void WhileTapDownEvent::Describe(Platform::TypeBuilder<WhileTapDownEvent>& t) {
    t.Name("Fernix.Input.Internal.WhileTapDownEvent").Base<InputEvent<>>();
}

void WhileTapUpEvent::CheckEvent() {
    // This also holds before the first press, so an idle pointer raises at each poll.
    if (!Platform::Input::GetMouseButton(PrimaryButton)) Raise();
}
void WhileTapUpEvent::Describe(Platform::TypeBuilder<WhileTapUpEvent>& t) {
    t.Name("Fernix.Input.Internal.WhileTapUpEvent").Base<InputEvent<>>();
}

} // namespace Fernix::Input::Internal
