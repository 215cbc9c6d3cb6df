/*
 * Tracks the renderers on active objects and manages each one's private copy of its first
 * material. Activation adds a renderer to the shared set; deactivation, teardown and destruction
 * all remove it. GetMaterial swaps the copy into the first slot, and replacing that slot or
 * tearing down the renderer disposes of the copy.
 */
#include "platform/render/Renderer.h"

#include "platform/render/ActiveSet.h"
#include "platform/scene/GameObject.h"

namespace Fernix::Platform {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Name("Renderer").Base<Component>();
    t.Field("enabled", &Renderer::m_enabled);
    t.Field("materials", &Renderer::m_materials);
    t.Field("sortingLayerID", &Renderer::m_sortingLayerId);
    t.Field("sortingOrder", &Renderer::m_sortingOrder);
}

Renderer::~Renderer() {
    // Keeps All() from holding a dangling pointer, whichever way the renderer ends.
    ActiveSet<Renderer>::Remove(this);
}

bool Renderer::IsVisible() const {
    return m_enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

Material* Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // Must run before the slot is overwritten, so the old copy is not left behind without an
    // owner.
    DropInstance();
    if (m_materials.empty())
        m_materials.emplace_back(material);
    else
        m_materials.front() = material;
}

Material* Renderer::GetMaterial() {
    // The copy is reused only while it still occupies the first slot; otherwise whatever is there
    // now is copied.
    if (Material* instance = m_instance.Get(); instance && instance == SharedMaterial()) return instance;
    Material* shared = SharedMaterial();
    if (!shared) return nullptr;
    Material* copy = Asset::Copy(*shared);
    copy->SetName(shared->Name() + " (Instance)");
    // Only the first slot changes, and from here SharedMaterial returns the copy too.
    m_materials.front() = copy;
    m_instance = copy;
    return copy;
}

const std::vector<Renderer*>& Renderer::All() {
    return ActiveSet<Renderer>::Items();
}

void Renderer::OnHierarchyActivated() {
    ActiveSet<Renderer>::Add(this);
}
void Renderer::OnHierarchyDeactivated() {
    ActiveSet<Renderer>::Remove(this);
}

void Renderer::OnTeardown() {
    ActiveSet<Renderer>::Remove(this);
    // The renderer goes now, and its copy with it.
    if (Material* instance = m_instance.Get()) Object::DestroyImmediate(instance);
}

void Renderer::DropInstance() {
    if (Material* instance = m_instance.Get()) Object::Destroy(instance);
    // Clearing the reference makes the next GetMaterial create a fresh copy.
    m_instance = nullptr;
}

} // namespace Fernix::Platform
