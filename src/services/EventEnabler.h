#pragma once
// Scenery that a remote event switches on: its scene object is hidden when created and shown once
// the connection names one of its events as active. With several events, the last one listed
// decides; with none, the object stays hidden.

#include "platform/scene/Behaviour.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Fernix::Services {

class EventEnabler : public Platform::Behaviour {
    FERNIX_REFLECTED(EventEnabler)
public:
    std::vector<std::string> events;

    // The game data is not read: the active events are the services manager's.
    void OnConnectionCallback(const nlohmann::json& data);

    static void Describe(Platform::TypeBuilder<EventEnabler>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Fernix::Services
