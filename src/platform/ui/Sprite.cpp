#include "platform/ui/Sprite.h"

#include "platform/reflection/MathTypes.h"
#include "platform/ui/Texture.h"

namespace Fernix::Platform {

void Sprite::Describe(TypeBuilder<Sprite>& t) {
    t.Name("Sprite").Base<Asset>();
    t.Field("texture", &Sprite::m_texture);
    t.Field("rect", &Sprite::m_rect);
    t.Field("pivot", &Sprite::m_pivot);
    t.Field("border", &Sprite::m_border);
    t.Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit);
}

Sprite* Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    Sprite* sprite = Asset::Create<Sprite>();
    if (texture) sprite->SetName(texture->Name());
    sprite->m_texture = texture;
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->m_border = border;
    return sprite;
}

Texture* Sprite::GetTexture() const { return m_texture.Get(); }

Rect Sprite::TextureRect() const {
    if (m_rect.width > 0.0f && m_rect.height > 0.0f) return m_rect;
    const Texture* texture = m_texture.Get();
    return texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                   : Rect::zero;
}

Rect Sprite::Uv() const {
    const Texture* texture = m_texture.Get();
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Rect r = TextureRect();
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    return Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

} // namespace Fernix::Platform
