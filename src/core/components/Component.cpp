/*
 * Runs the life-cycle steps of a component and finds or creates its save record. CallInit and
 * CallReady keep an exception from reaching the caller, whereas one raised by the optional Update
 * or OnGUI method passes through. Those two methods are found by name in the Methods registry, and
 * routines are handed to a behaviour in the scenes.
 */
#include "core/components/Component.h"

#include "core/attributes/Methods.h"
#include "core/serialization/SerializationComponent.h"
#include "core/utilities/ErrorText.h"
#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Fernix::Core {

using Platform::Log;

namespace {

// Persistent behaviours first, so the routine survives the loads of the gameplay scene.
Platform::Behaviour* FindRoutineHost() {
    // Takes the first behaviour found under an active persistent root; the search over all objects
    // is only the fallback.
    for (Platform::GameObject* root : Platform::SceneManager::PersistentScene().GetRootGameObjects())
        if (root->ActiveInHierarchy())
            if (auto* host = root->GetComponentInChildren<Platform::Behaviour>()) return host;
    return Platform::GameObject::FindObjectOfType<Platform::Behaviour>();
}

} // namespace

Component<>::~Component() = default;

void Component<>::Describe(Platform::TypeBuilder<Component<>>& t) {
    t.Name("Fernix.Core.Component").Base<Asset>();
}

void Component<>::CallInit() {
    if (m_initialized) return;
    try {
        Init();
    } catch (...) {
        Log::Error("Initializing of " + Name() + " failed");
        Log::Error(CurrentErrorFullText());
    }
    // Set after a failure too, so a component whose Init raised counts as initialized and is not
    // tried again. It is still false while Init runs.
    m_initialized = true;
}

void Component<>::CallReady() {
    if (m_isReady) return;
    try {
        Ready();
    } catch (...) {
        Log::Error("Readying of " + Name() + " failed: " + CurrentErrorFullText());
    }
    m_isReady = true;
}

void Component<>::CallUpdate() {
    CallOptional(m_updateMethod, "Update");
}

void Component<>::CallOnGUI() {
    CallOptional(m_guiMethod, "OnGUI");
}

// A class without the method is asked again on the next call; a found one is remembered.
void Component<>::CallOptional(const MethodInfo*& method, const char* name) {
    // Type() is the concrete class, so a derived declaration wins over its base's. The pointer can
    // be kept because the registry never removes or moves an entry.
    if (!method) method = Methods::Find(Type(), name);
    if (method) method->invoke(*this);
}

Platform::RoutineHandle Component<>::StartRoutine(Platform::Routine routine) const {
    Platform::Behaviour* host = FindRoutineHost();
    if (!host) throw std::logic_error("No behaviour in the loaded scenes can host a routine of " + Name());
    return host->StartRoutine(std::move(routine));
}

namespace Detail {

std::shared_ptr<IDataStruct> FindOrAddRecord(const std::string& key,
                                             const std::function<std::shared_ptr<IDataStruct>()>& make) {
    // Without a store the search is skipped, and AddData below raises because no save-data
    // component is live.
    if (const Serialization::DataStore* store = Serialization::SerializationComponent::Data()) {
        // Returned as stored, whatever its class: GetData checks the type and calls
        // ThrowWrongRecord on a mismatch.
        if (const auto it = store->find(key); it != store->end()) return it->second;
    }
    std::shared_ptr<IDataStruct> record = make();
    Serialization::SerializationComponent::AddData(key, record);
    return record;
}

void ThrowWrongRecord(const std::string& key, const IDataStruct& found, const Platform::TypeInfo& expected) {
    throw std::runtime_error("The record under \"" + key + "\" is a " + found.Type().name + ", not a " +
                             expected.name);
}

} // namespace Detail

} // namespace Fernix::Core
