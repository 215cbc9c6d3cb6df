/*
 * Resolves an event from an asset and a field name. GetEvent, AddListener and the conversion all
 * end in FieldEvent, which looks the field up in the asset's type description and returns a
 * reference into the asset itself. Nothing is cached, so a changed asset or name counts from the
 * next call.
 */
#include "core/events/EventListener.h"

#include <stdexcept>

namespace Fernix::Events {

namespace {

Platform::Event<>& FieldEvent(Platform::Asset& asset, const std::string& fieldName) {
    const Platform::TypeInfo& type = asset.Type();
    const Platform::FieldInfo* field = type.FindField(fieldName);
    if (!field) throw std::invalid_argument(type.name + " has no field named '" + fieldName + "'");
    if (!field->type->DerivesFrom(Platform::TypeOf<Platform::Event<>>()))
        throw std::invalid_argument("The field '" + fieldName + "' of " + type.name + " holds " +
                                    field->type->name + ", not a parameterless event");
    // The cast checks nothing itself, so the DerivesFrom test above has to come first.
    return *static_cast<Platform::Event<>*>(field->Address(static_cast<Platform::Reflected*>(&asset)));
}

} // namespace

void EventListener::Describe(Platform::TypeBuilder<EventListener>& t) {
    t.Name("Fernix.Events.EventListener");
    t.Field("eventAsset", &EventListener::eventAsset);
    t.Field("fieldName", &EventListener::fieldName);
}

Platform::Event<>* EventListener::GetEvent() const {
    Platform::Asset* asset = eventAsset.Get();
    return asset ? &FieldEvent(*asset, fieldName) : nullptr;
}

void EventListener::AddListener(Platform::Event<>::Handler listener) const {
    if (!eventAsset)
        throw std::invalid_argument("Event asset not set or missing. Please make sure this it not null.");
    // GetEvent cannot yield none here, as the asset was tested just above.
    GetEvent()->Add(std::move(listener));
}

EventListener::operator Platform::Event<>&() const {
    return FieldEvent(*eventAsset, fieldName);
}

} // namespace Fernix::Events
