#pragma once
// A part of a texture shown by images and inline in texts: a pixel rectangle (y up; an empty
// rectangle means the whole texture), a pivot, nine-slice borders and a pixel density.

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"

namespace Fernix::Platform {

class Texture2D;

class Sprite : public Asset {
    FERNIX_REFLECTED(Sprite)
public:
    static Sprite* Create(Texture2D* texture, Rect rect = Rect::zero, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    Texture2D* GetTexture() const;
    // The pixel rectangle inside the texture.
    Rect TextureRect() const;
    // The same, normalised to the texture (v up).
    Rect Uv() const;
    Vector2 Pivot() const { return m_pivot; }
    // Left, bottom, right, top, in pixels.
    Vector4 Border() const { return m_border; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    static void Describe(TypeBuilder<Sprite>& t);

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    Vector4 m_border;
    float m_pixelsPerUnit = 100.0f;
};

} // namespace Fernix::Platform
