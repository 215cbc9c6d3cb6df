/*
 * Describes the fields of the settings asset and keeps the debug flag apart from them, in the
 * save-data store. Reading the flag looks up its record; when that yields nothing, a fresh record
 * holding false is added, so a read can also write. Setting the flag builds a new record and
 * leaves the old object unchanged.
 */
#include "core/settings/ApplicationData.h"

#include "core/serialization/SerializationComponent.h"

namespace Fernix::GameSettings {

using Serialization::SerializationComponent;

namespace {

// Raises "Instance of serialization component empty." when no save-data component is live.
const ApplicationData::BoolHolder* StoredFlag() {
    const Serialization::DataStore* store = SerializationComponent::Data();
    if (!store) return nullptr;
    const auto it = store->find(ApplicationData::BoolHolder::Key);
    // The cast gives null for a null entry and for a record of another class, so both count as no
    // flag.
    return it == store->end() ? nullptr : dynamic_cast<const ApplicationData::BoolHolder*>(it->second.get());
}

} // namespace

void ApplicationData::BoolHolder::Describe(Platform::TypeBuilder<BoolHolder>& t) {
    t.Name("Fernix.GameSettings.ApplicationData+BoolHolder").Library("Fernix.Player").Base<IDataStruct>();
    t.Field("hasDebugging", &BoolHolder::hasDebugging);
}

void ApplicationData::Describe(Platform::TypeBuilder<ApplicationData>& t) {
    t.Name("Fernix.GameSettings.ApplicationData").Base<ApplicationDataHolder<ApplicationData>>();
    t.Field("components", &ApplicationData::components);
    t.Field("gameplayObject", &ApplicationData::gameplayObject);
    t.Field("gameplayObjectModules", &ApplicationData::gameplayObjectModules);
    t.Field("gameid", &ApplicationData::gameid);
    t.Field("applicationName", &ApplicationData::applicationName);
    t.Field("coinMultiplier", &ApplicationData::coinMultiplier);
}

bool ApplicationData::DebuggingEnabled() {
    try {
        if (const BoolHolder* holder = StoredFlag()) return holder->hasDebugging;
    } catch (...) {
        // Any failure reads as false, as a missing record does.
    }
    // Reached only without a readable flag. It stands outside the try, so an exception from
    // AddData goes to the caller, unlike one from the lookup.
    SerializationComponent::AddData(BoolHolder::Key, std::make_shared<BoolHolder>());
    return false;
}

void ApplicationData::SetDebuggingEnabled(bool enabled) {
    auto holder = std::make_shared<BoolHolder>();
    holder->hasDebugging = enabled;
    SerializationComponent::AddData(BoolHolder::Key, std::move(holder));
}

} // namespace Fernix::GameSettings
