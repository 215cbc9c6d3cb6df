/*
 * Passes each frame update on to the current main-thread dispatcher's Drain, so queued actions run
 * inside the scene's update pass.
 */
#include "core/application/ThreadDispatcher.h"

#include "platform/threading/MainThreadDispatcher.h"

namespace Fernix::Core {

void ThreadDispatcher::Describe(Platform::TypeBuilder<ThreadDispatcher>& t) {
    t.Name("Fernix.Core.ThreadDispatcher").Base<Behaviour>();
}

void ThreadDispatcher::Update() {
    Platform::MainThreadDispatcher::Current()->Drain();
}

} // namespace Fernix::Core
