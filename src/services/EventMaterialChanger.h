#pragma once
// Scenery whose look a remote event changes: when the connection names an event as active, the
// renderer takes that event's material (the last match listed wins); otherwise it keeps its own.

#include "platform/objects/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Fernix::Services {

class EventMaterialCombination {
public:
    std::string eventIdentifier;
    Platform::Ref<Platform::Material> customMaterial;

    static void Describe(Platform::TypeBuilder<EventMaterialCombination>& t);
};

class EventMaterialChanger : public Platform::Behaviour {
    FERNIX_REFLECTED(EventMaterialChanger)
public:
    std::vector<EventMaterialCombination> eventMaterials;

    // The game data is not read: the active events are the services manager's.
    void OnConnectionCallback(const nlohmann::json& data);

    static void Describe(Platform::TypeBuilder<EventMaterialChanger>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Fernix::Services
