#include "services/EventEnabler.h"

#include "platform/scene/GameObject.h"
#include "services/EventListening.h"

#include <algorithm>

namespace Fernix::Services {

void EventEnabler::Describe(Platform::TypeBuilder<EventEnabler>& t) {
    t.Name("Fernix.Services.EventEnabler").Base<Behaviour>();
    t.Field("events", &EventEnabler::events);
}

void EventEnabler::Awake() {
    GetGameObject()->SetActive(false);
    Internal::ListenForConnection(this);
}

void EventEnabler::OnDestroy() {
    Internal::StopListening(this);
}

void EventEnabler::OnConnectionCallback(const nlohmann::json&) {
    const std::vector<std::string>& active = ServicesManager::ActiveEvents();
    for (const std::string& event : events)
        GetGameObject()->SetActive(std::ranges::find(active, event) != active.end());
}

} // namespace Fernix::Services
