/*
 * Finds components inside a template's copy through the identifier map held by the indexer on that
 * copy. Find takes the indexer from the given instance and asks it for guidComponent, and Reflect
 * then checks the class of what comes back. The reverse lookup walks the same map.
 */
#include "core/utilities/PrefabComponent.h"

#include <stdexcept>

using Fernix::Platform::Component;

void PrefabComponentIndexer::Describe(Fernix::Platform::TypeBuilder<PrefabComponentIndexer>& t) {
    t.Name("PrefabComponentIndexer").Base<Behaviour>();
    t.Field("components", &PrefabComponentIndexer::components);
}

PrefabComponentIndexer::ComponentMap
PrefabComponentIndexer::GetComponentsDictionary(const Fernix::Platform::TypeInfo& type) const {
    ComponentMap matching;
    // Type records are compared by address, so a component of a derived class does not match its
    // base.
    for (const auto& [id, component] : components)
        if (component && &component->Type() == &type) matching.emplace(id, component);
    return matching;
}

Component* PrefabComponentIndexer::GetComponentForID(const std::string& id) const {
    // The overload without arguments returns a reference to the one stored map, so iterators from
    // separate calls can be compared.
    const auto it = GetComponentsDictionary().find(id);
    return it == GetComponentsDictionary().end() ? nullptr : it->second.Get();
}

std::optional<std::string> PrefabComponentIndexer::GetIDForComponent(const Component* component) const {
    for (const auto& [id, held] : components)
        if (component && held.Get() == component) return id;
    return std::nullopt;
}

void PrefabComponent<>::Describe(Fernix::Platform::TypeBuilder<PrefabComponent<>>& t) {
    t.Name("PrefabComponent");
    t.Field("prefabField", &PrefabComponent<>::prefabField);
    t.Field("guidComponent", &PrefabComponent<>::guidComponent);
}

Component* PrefabComponent<>::Find(const Fernix::Platform::GameObject& instance) const {
    const auto* indexer = instance.GetComponent<PrefabComponentIndexer>();
    if (!indexer) throw std::invalid_argument(instance.Name() + " carries no PrefabComponentIndexer");
    return indexer->GetComponentForID(guidComponent);
}
