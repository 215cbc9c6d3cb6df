/*
 * Supplies a material with a reversed stencil test, cached in m_inverted and keyed by the material
 * it came from, m_base.
 */
#include "ui/decoration/InvertedMask.h"

#include "platform/render/Material.h"

using namespace Fernix;

namespace {
// The shader of UI graphics that name no material.
constexpr const char* kDefaultUiShader = "UI/Default";
} // namespace

void InvertedMask::Describe(Platform::TypeBuilder<InvertedMask>& t) {
    t.Name("InvertedMask").Base<Image>();
}

Platform::Material* InvertedMask::MaterialForRendering() const {
    Platform::Material* base = Image::MaterialForRendering();
    // A null base is a valid key too, so the default-shader material is also made just once.
    if (!m_inverted || m_base.Get() != base) {
        // Otherwise each change of material would leave a copy behind.
        if (m_inverted) Platform::Object::Destroy(m_inverted.Get());
        Platform::Material* copy =
            base ? Platform::Asset::Copy(*base) : Platform::Material::Create(kDefaultUiShader);
        copy->SetInt("_StencilComp", kStencilNotEqual);
        m_base = base;
        m_inverted = copy;
    }
    return m_inverted.Get();
}
