#pragma once
// What draws a scene object: its materials, visibility and sort order. The desktop host draws the
// enabled renderers of active objects (Renderer::All()).

#include "platform/objects/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Fernix::Platform {

class Renderer : public Component {
    FERNIX_REFLECTED(Renderer)
public:
    ~Renderer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Drawn only when enabled and its object active.
    bool IsVisible() const;

    // The first material as authored (shared with every other user of it).
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its first material, made on first use, so that changing it
    // changes nothing else. Destroyed with the renderer.
    Material* GetMaterial();
    // Puts a material in the first slot; the next GetMaterial copies it.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    void SetSortingLayerId(int id) { m_sortingLayerId = id; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Every renderer on an active object, in the order they became active.
    static const std::vector<Renderer*>& All();

    static void Describe(TypeBuilder<Renderer>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    void DropInstance();

    bool m_enabled = true;
    std::vector<Ref<Material>> m_materials;
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    Ref<Material> m_instance; // the copy in the first slot, if one was made
};

} // namespace Fernix::Platform
