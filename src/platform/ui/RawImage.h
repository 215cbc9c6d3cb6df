#pragma once
// A texture on a canvas as it is (a picture, or what a camera renders), through a uv window.

#include "platform/math/Rect.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Graphic.h"

namespace Fernix::Platform {

class Texture;

class RawImage : public Graphic {
    FERNIX_REFLECTED(RawImage)
public:
    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    // The part of the texture shown, normalised (v up).
    void SetUvRect(Rect uv) { m_uvRect = uv; }
    // Sizes the rectangle to the shown part of the texture, in pixels.
    void SetNativeSize();

    void PopulateMesh(std::vector<UiMeshPart>& parts) const override;

    static void Describe(TypeBuilder<RawImage>& t);

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Fernix::Platform
