#pragma once
// Names an event that lives in a field of another asset, so content can choose the event a widget
// listens to: the asset and the field's name, looked up through the asset's field declarations.

#include "platform/events/Event.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"

#include <string>

namespace Fernix::Events {

class EventListener {
public:
    Platform::Ref<Platform::Asset> eventAsset;
    std::string fieldName;

    // The event, or none when no asset is set. Raises std::invalid_argument when the asset has no
    // such field or the field is not a parameterless event.
    Platform::Event<>* GetEvent() const;
    // Raises "Event asset not set or missing. Please make sure this it not null." without an asset.
    void AddListener(Platform::Event<>::Handler listener) const;
    // The same lookup without the none check (a missing asset raises MissingReferenceError).
    operator Platform::Event<>&() const;

    static void Describe(Platform::TypeBuilder<EventListener>& t);
};

} // namespace Fernix::Events
