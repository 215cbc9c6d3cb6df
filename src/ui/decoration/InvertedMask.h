#pragma once
// An image that draws only outside the mask it sits in: it renders with a copy of its material whose
// stencil test is "not equal". The copy is made once per material, not at every request.

#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"

class InvertedMask : public Fernix::Platform::Image {
    FERNIX_REFLECTED(InvertedMask)
public:
    static constexpr int kStencilNotEqual = 6;

    Fernix::Platform::Material* MaterialForRendering() const override;

    static void Describe(Fernix::Platform::TypeBuilder<InvertedMask>& t);

private:
    mutable Fernix::Platform::Ref<Fernix::Platform::Material> m_base;
    mutable Fernix::Platform::Ref<Fernix::Platform::Material> m_inverted;
};
