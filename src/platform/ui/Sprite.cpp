/*
 * Describes a region of a texture together with its pivot, border and scale, and converts that
 * region to texture coordinates. Uv builds on TextureRect, so both treat an empty region as the
 * whole texture.
 */
#include "platform/ui/Sprite.h"

#include "platform/reflection/MathTypes.h"
#include "platform/ui/Texture2D.h"

namespace Fernix::Platform {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
    t.Name("Sprite").Base<Asset>();
    t.Field("texture", &Sprite::m_texture);
    t.Field("rect", &Sprite::m_rect);
    t.Field("pivot", &Sprite::m_pivot);
    t.Field("border", &Sprite::m_border);
    t.Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit);
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    Sprite* sprite = Asset::Create<Sprite>();
    // A null texture is accepted; the sprite then keeps the name it was created with.
    if (texture) sprite->SetName(texture->Name());
    sprite->m_texture = texture;
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    // Zero or negative scales are replaced by 100.
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->m_border = border;
    return sprite;
}

Texture2D* Sprite::GetTexture() const {
    return m_texture.Get();
}

Rect Sprite::TextureRect() const {
    if (m_rect.width > 0.0f && m_rect.height > 0.0f) return m_rect;
    const Texture2D* texture = m_texture.Get();
    return texture ? Rect(Vector2::zero, Texture2D::SizeOf(*texture)) : Rect::zero;
}

Rect Sprite::Uv() const {
    const Texture2D* texture = m_texture.Get();
    const Vector2 size = texture ? Texture2D::SizeOf(*texture) : Vector2::zero;
    // Without a usable size the full unit square is returned, which also avoids dividing by zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Rect r = TextureRect();
    // A region at (64, 0) of 64 by 32 in a 256 by 128 texture becomes (0.25, 0, 0.25, 0.25).
    return Rect(r.x / size.x, r.y / size.y, r.width / size.x, r.height / size.y);
}

} // namespace Fernix::Platform
