#pragma once
// How code finds the inner parts of a copied template by identifier (global namespace). The
// template's root carries a PrefabComponentIndexer mapping identifiers to its components; a
// PrefabComponent<T> record names one of them and finds the matching part of a copy.

#include "core/utilities/NativeSerializableDictionary.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <optional>
#include <string>

using ComponentDictionary =
    NativeSerializableDictionary<std::string, Fernix::Platform::Ref<Fernix::Platform::Component>>;

class PrefabComponentIndexer : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PrefabComponentIndexer)
public:
    using ComponentMap = std::map<std::string, Fernix::Platform::Ref<Fernix::Platform::Component>>;

    ComponentDictionary components;

    const ComponentMap& GetComponentsDictionary() const { return components.Dictionary(); }
    // The entries whose component's class is exactly type.
    ComponentMap GetComponentsDictionary(const Fernix::Platform::TypeInfo& type) const;
    template <class T> ComponentMap GetComponentsDictionary() const {
        return GetComponentsDictionary(Fernix::Platform::TypeOf<T>());
    }
    Fernix::Platform::Component* GetComponentForID(const std::string& id) const;
    // The identifier of the first entry (in map order) that holds component.
    std::optional<std::string> GetIDForComponent(const Fernix::Platform::Component* component) const;

    static void Describe(Fernix::Platform::TypeBuilder<PrefabComponentIndexer>& t);
};

template <class... T> class PrefabComponent;

template <> class PrefabComponent<> {
public:
    std::string prefabField; // the editor's reference to the template; not read at run time
    std::string guidComponent;

    // The component under guidComponent in instance's indexer when its class is exactly T, else none.
    // Raises std::invalid_argument when instance carries no PrefabComponentIndexer.
    template <class T> T* Reflect(const Fernix::Platform::GameObject& instance) const {
        Fernix::Platform::Component* found = Find(instance);
        return found && &found->Type() == &Fernix::Platform::TypeOf<T>() ? static_cast<T*>(found) : nullptr;
    }

    static void Describe(Fernix::Platform::TypeBuilder<PrefabComponent<>>& t);

private:
    Fernix::Platform::Component* Find(const Fernix::Platform::GameObject& instance) const;
};

template <class T> class PrefabComponent<T> : public PrefabComponent<> {
public:
    T* Reflect(const Fernix::Platform::GameObject& instance) const {
        return PrefabComponent<>::Reflect<T>(instance);
    }

    static void Describe(Fernix::Platform::TypeBuilder<PrefabComponent<T>>& t) {
        t.Name("PrefabComponent<" + Fernix::Platform::TypeOf<T>().name + ">")
            .template Base<PrefabComponent<>>();
    }
};
