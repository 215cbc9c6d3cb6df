/*
 * Reads and replaces the sound-settings record in the save-data store. Both accessors first
 * require a loaded store, raising std::logic_error otherwise, then make sure the key has an entry.
 * Serialized() hands out the stored object itself, so a change made through the returned pointer
 * changes the record.
 */
#include "core/serialization/UserSettings.h"

#include "core/serialization/SerializationComponent.h"

#include <stdexcept>

namespace Fernix {

using Serialization::DataStore;
using Serialization::SerializationComponent;

namespace {

DataStore& LoadedStore() {
    DataStore* store = SerializationComponent::Data();
    if (!store) throw std::logic_error("The save-data store has not been loaded yet");
    return *store;
}

void EnsureEntry(DataStore& store) {
    if (!store.contains(UserSettings::Key)) store[UserSettings::Key] = std::make_shared<UserSettings>();
}

} // namespace

void UserSettings::Describe(Platform::TypeBuilder<UserSettings>& t) {
    t.Name("Fernix.UserSettings").Library("Fernix.Player").Base<IDataStruct>();
    t.Field("musicVolume", &UserSettings::musicVolume);
    t.Field("sfxVolume", &UserSettings::sfxVolume);
}

std::shared_ptr<UserSettings> UserSettings::Serialized() {
    DataStore& store = LoadedStore();
    EnsureEntry(store);
    const std::shared_ptr<IDataStruct>& stored = store[Key];
    auto settings = std::dynamic_pointer_cast<UserSettings>(stored);
    // A null entry passes this test and is returned as null, since EnsureEntry looks only for the
    // key; an object of another class raises.
    if (stored && !settings)
        throw std::runtime_error("The record under \"UserSettings\" is a " + stored->Type().name +
                                 ", not a Fernix.UserSettings");
    return settings;
}

void UserSettings::SetSerialized(std::shared_ptr<UserSettings> settings) {
    DataStore& store = LoadedStore();
    EnsureEntry(store);
    store[Key] = std::move(settings);
}

} // namespace Fernix
