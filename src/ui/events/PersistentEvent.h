#pragma once
// An event without arguments whose listeners may also be authored in content: each persistent call
// names an object and a method that its class declares by name (Core::Methods). Invoke runs the
// persistent calls in order, then the handlers added in code.
//
//   "clickEvent": {"calls": [{"target": "gameplay/GameplayObject", "methodName": "CallStartGame"}]}

#include "platform/events/Event.h"
#include "platform/objects/Ref.h"

#include <string>
#include <vector>

namespace Fernix::Events {

struct PersistentCall {
    Platform::Ref<Platform::Object> target;
    std::string methodName;
};
void Describe(Platform::TypeBuilder<PersistentCall>& t);

class PersistentEvent : public Platform::Event<> {
public:
    std::vector<PersistentCall> calls;

    // A call whose target is gone or lacks the method logs an error and is passed over.
    void Invoke() const;

    static void Describe(Platform::TypeBuilder<PersistentEvent>& t);
};

} // namespace Fernix::Events
