/*
 * Resolves authored calls by method name at the moment they run, so a target or method is checked
 * on each Invoke and not at load. Run handles one call and returns early on failure, which lets
 * the remaining calls go ahead.
 */
#include "ui/events/PersistentEvent.h"

#include "core/attributes/Methods.h"
#include "platform/log/Log.h"

namespace Fernix::Events {

namespace {

void Run(const PersistentCall& call) {
    Platform::Object* target = call.target.Get();
    if (!target) {
        Platform::Log::Error("Persistent call '" + call.methodName + "' has no target");
        return;
    }
    const Core::MethodInfo* method = Core::Methods::Find(target->Type(), call.methodName);
    if (!method) {
        Platform::Log::Error(target->Type().name + " declares no method named '" + call.methodName + "'");
        return;
    }
    method->invoke(*target);
}

} // namespace

void Describe(Platform::TypeBuilder<PersistentCall>& t) {
    t.Name("Fernix.Events.PersistentCall");
    t.Field("target", &PersistentCall::target).Field("methodName", &PersistentCall::methodName);
}

void PersistentEvent::Describe(Platform::TypeBuilder<PersistentEvent>& t) {
    t.Name("Fernix.Events.PersistentEvent").Base<Platform::Event<>>();
    t.Field("calls", &PersistentEvent::calls);
}

void PersistentEvent::Invoke() const {
    // A called method may change calls, which would invalidate the loop's iterators, so a copy is
    // walked.
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot)
        Run(call);
    // Raise alone reaches only the handlers added in code.
    Raise();
}

} // namespace Fernix::Events
