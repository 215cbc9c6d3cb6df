#pragma once
// Something drawn on a canvas: a colour, an optional material (none draws with the renderer's
// UI default), whether the pointer can hit it, and a tint that selectables and toggles fade onto
// the colour without touching it. The mesh is built in the
// rectangle's local space; UiDrawList turns every canvas into screen-space batches.

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UiMesh.h"

#include <vector>

namespace Fernix::Platform {

class Canvas;
class Material;

class Graphic : public UIBehaviour {
    FERNIX_REFLECTED(Graphic)
public:
    ~Graphic() override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    Material* GetMaterial() const;
    void SetMaterial(Material* material);
    // What the renderer draws with; a graphic may hand out its own variant.
    virtual Material* MaterialForRendering() const { return GetMaterial(); }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    Canvas* GetCanvas() const;

    Color Tint() const { return m_tint; }
    // Fades the tint to `target` over `duration` seconds (at once when 0 or less).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Colour × tint × the alpha of the canvas groups above.
    Color DrawColor() const;

    // The batches that draw this graphic, in local space; nothing by default.
    virtual void PopulateMesh(std::vector<UiMeshPart>& parts) const;
    // Beyond lying inside the rectangle, whether a screen point hits this graphic.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

    // The canvas update's step of a running fade.
    void AdvanceFade();

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    void OnDisable() override;

private:
    double Now() const;

    Color m_color = Color::white;
    Ref<Material> m_material;
    bool m_raycastTarget = true;
    Color m_tint = Color::white;
    Color m_fadeFrom;
    Color m_fadeTo;
    double m_fadeStart = 0.0;
    float m_fadeDuration = 0.0f;
    bool m_fadeUnscaled = true;
};

} // namespace Fernix::Platform
