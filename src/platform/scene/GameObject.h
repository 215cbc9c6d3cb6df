#pragma once
// A scene object: a transform, an ordered list of components, a tag, a layer and an active flag.

#include "platform/objects/Ref.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class Scene;
class Transform;
struct TypeInfo;
struct Vector3;
struct Quaternion;

class GameObject final : public Object {
    FERNIX_REFLECTED(GameObject)
public:
    GameObject();
    ~GameObject() override;

    // A new active scene object at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // One with a transform of the given class (a UI rectangle, for example).
    static GameObject* Create(std::string name, const TypeInfo& transformType);
    // One in no scene yet, so nothing on it wakes until it is placed (content and copies).
    static GameObject* CreateDetached(std::string name, const TypeInfo& transformType);
    // Puts a detached root into a scene, which wakes its hierarchy.
    void PlaceInScene(Scene& scene);

    Transform& GetTransform() const { return *m_transform; }
    Scene* GetScene() const;

    // Components
    Component* AddComponent(const TypeInfo& type);
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(TypeOf<T>())); }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T> T* GetComponent() const { return dynamic_cast<T*>(FindComponent(&IsA<T>)); }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get())) result.push_back(typed);
        return result;
    }
    // Depth-first over the hierarchy, this object first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitHierarchy(includeInactive, [&](GameObject& object) {
            for (T* component : object.GetComponents<T>()) result.push_back(component);
            return true;
        });
        return result;
    }
    // This object, then its parents up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->ParentObject())
            if (includeInactive || object->ActiveInHierarchy())
                if (T* component = object->GetComponent<T>()) return component;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Activity
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Lookups over every loaded scene. Find and the tag lookups see active objects only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static std::vector<GameObject*> AllObjects(bool includeInactive);
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* object : AllObjects(includeInactive))
            if (T* component = object->GetComponent<T>()) return component;
        return nullptr;
    }
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        for (GameObject* object : AllObjects(includeInactive))
            for (T* component : object->GetComponents<T>()) result.push_back(component);
        return result;
    }

    // Copies of a template hierarchy (a free-standing object or one in a scene); every reference
    // inside the copy that pointed into the template points into the copy.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Copies the scene object that holds `component`; returns the matching component of the copy.
    template <class T> static T* Instantiate(const T& component, Transform* parent = nullptr) {
        GameObject* copy = Instantiate(*component.GetGameObject(), parent);
        return copy ? static_cast<T*>(copy->ComponentAt(component.GetGameObject()->IndexOf(&component))) : nullptr;
    }

    static void Describe(TypeBuilder<GameObject>& t);

    // Engine internals: scene membership and life-cycle propagation.
    GameObject* ParentObject() const;
    void OnParentChanged();
    void SetSceneOfHierarchy(Scene* scene);
    Scene* RootScene() const { return m_scene; }
    void RemoveComponent(Component* component);
    int IndexOf(const Component* component) const;
    Component* ComponentAt(int index) const;
    // A free-standing object is in no scene and never wakes (a loaded template).
    void MakeFreeStanding();
    // Depth-first, this object first; stops when visit returns false (and returns false then).
    bool VisitHierarchy(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

protected:
    void DestroyNow() override;

private:
    template <class T> static bool IsA(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    Component* FindComponent(bool (*match)(const Component*)) const;
    void AttachComponent(std::unique_ptr<Component> component);
    void UpdateHierarchyActivity();

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr; // the scene of a root object; children take their root's
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_freeStanding = false;
    bool m_tearingDown = false;
};

template <class T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Fernix::Platform
