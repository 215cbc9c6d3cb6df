/*
 * Keeps the quit flag in the current context's state, where it starts false and MarkQuit only ever
 * sets it.
 */
#include "core/application/QuitState.h"

#include "platform/context/Context.h"

namespace Fernix::Core {

namespace {
struct QuitFlag {
    bool quit = false;
};
} // namespace

bool QuitState::HasQuit() {
    return Platform::Context::Current().State<QuitFlag>().quit;
}

void QuitState::MarkQuit() {
    Platform::Context::Current().State<QuitFlag>().quit = true;
}

} // namespace Fernix::Core
