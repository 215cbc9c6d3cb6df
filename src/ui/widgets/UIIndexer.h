#pragma once
// Finds the parts of a copied template by name: the template's root carries the authored list of
// (component, key) records, which ForceIndex turns into a dictionary once. Copies of the template
// index their own parts, since the copy's references point into the copy.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::UI {

class UIIndexer : public Platform::Behaviour {
    FERNIX_REFLECTED(UIIndexer)
public:
    struct Index {
        Platform::Ref<Platform::Component> component;
        std::string key;
        static void Describe(Platform::TypeBuilder<Index>& t);
    };

    std::vector<Index> m_index;
    std::map<std::string, Platform::Ref<Platform::Component>, std::less<>> index;

    // Fills the dictionary unless it already has entries. Two records with the same key raise
    // std::invalid_argument and stop the indexing.
    UIIndexer& ForceIndex();

    bool Has(std::string_view key) const { return index.find(key) != index.end(); }
    // The component under key, or none (also when the component is gone).
    Platform::Component* Find(std::string_view key) const;
    // The component under key when it is a T, else the T on the same object; none without either.
    template <class T> T* Find(std::string_view key) const {
        Platform::Component* component = Find(key);
        if (!component) return nullptr;
        if (auto* typed = dynamic_cast<T*>(component)) return typed;
        return component->GetComponent<T>();
    }

    static void Describe(Platform::TypeBuilder<UIIndexer>& t);

protected:
    void Awake() override { ForceIndex(); }
};

} // namespace Fernix::UI
