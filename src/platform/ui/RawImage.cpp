/*
 * Draws a texture as a single quad, tinted with the graphic's colour, and can size its rectangle
 * to the texture.
 */
#include "platform/ui/RawImage.h"

#include "platform/reflection/MathTypes.h"
#include "platform/render/Texture.h"
#include "platform/ui/Texture2D.h"

namespace Fernix::Platform {

void RawImage::Describe(TypeBuilder<RawImage>& t) {
    t.Name("RawImage").Base<Graphic>();
    t.Field("texture", &RawImage::m_texture);
    t.Field("uvRect", &RawImage::m_uvRect);
}

Texture* RawImage::GetTexture() const {
    return m_texture.Get();
}
void RawImage::SetTexture(Texture* texture) {
    m_texture = texture;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    const Texture* texture = m_texture.Get();
    if (!rect || !texture) return;
    // With the anchors together the parent's size no longer adds to the rectangle, so the size
    // delta set next is the whole size. A 256x128 texture with a uv window half as wide gives
    // 128x128.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(Vector2::Scale(Texture2D::SizeOf(*texture), m_uvRect.Size()));
}

void RawImage::PopulateMesh(std::vector<UiMeshPart>& parts) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    UiMeshPart part;
    part.texture = m_texture.Get();
    // The quad is added without a texture too; the part then carries a null one.
    part.mesh.AddQuad(rect->GetRect(), m_uvRect, DrawColor());
    parts.push_back(std::move(part));
}

} // namespace Fernix::Platform
