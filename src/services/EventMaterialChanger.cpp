#include "services/EventMaterialChanger.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "services/EventListening.h"

#include <algorithm>

namespace Fernix::Services {

void EventMaterialCombination::Describe(Platform::TypeBuilder<EventMaterialCombination>& t) {
    t.Name("Fernix.Services.EventMaterialCombination");
    t.Field("eventIdentifier", &EventMaterialCombination::eventIdentifier);
    t.Field("customMaterial", &EventMaterialCombination::customMaterial);
}

void EventMaterialChanger::Describe(Platform::TypeBuilder<EventMaterialChanger>& t) {
    t.Name("Fernix.Services.EventMaterialChanger").Base<Behaviour>();
    t.Field("eventMaterials", &EventMaterialChanger::eventMaterials);
}

void EventMaterialChanger::Awake() {
    Internal::ListenForConnection(this);
}

void EventMaterialChanger::OnDestroy() {
    Internal::StopListening(this);
}

void EventMaterialChanger::OnConnectionCallback(const nlohmann::json&) {
    const std::vector<std::string>& active = ServicesManager::ActiveEvents();
    auto* renderer = GetGameObject()->GetComponent<Platform::Renderer>();
    if (!renderer) return;
    for (const EventMaterialCombination& combination : eventMaterials)
        if (std::ranges::find(active, combination.eventIdentifier) != active.end())
            renderer->SetMaterial(combination.customMaterial.Get());
}

} // namespace Fernix::Services
