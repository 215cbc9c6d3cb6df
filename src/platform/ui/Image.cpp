/*
 * Turns a sprite and its display settings into one mesh part, and tells layout how large the image
 * would like to be. Sprite pixels become canvas units through one density, used alike for the
 * native size, the preferred size and the slice borders. The geometry itself is built by the
 * ImageMesh functions; here the mode picks which one runs and with what rectangle. Changes that
 * affect the preferred size mark the layout dirty, while the other setters just store their value.
 */
#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"

#include "platform/math/Mathf.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<Image::Mode>& t) {
    t.Name("Image+Type");
    t.Value("Simple", Image::Mode::Simple)
        .Value("Sliced", Image::Mode::Sliced)
        .Value("Filled", Image::Mode::Filled);
}

void Describe(TypeBuilder<Image::FillMethod>& t) {
    t.Name("Image+FillMethod");
    t.Value("Horizontal", Image::FillMethod::Horizontal).Value("Vertical", Image::FillMethod::Vertical);
    t.Value("Radial90", Image::FillMethod::Radial90).Value("Radial180", Image::FillMethod::Radial180);
    t.Value("Radial360", Image::FillMethod::Radial360);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Name("Image").Base<Graphic>();
    t.Field("sprite", &Image::m_sprite);
    // Registered as "type", although the member and its accessors speak of a mode.
    t.Field("type", &Image::m_mode);
    t.Field("preserveAspect", &Image::m_preserveAspect);
    t.Field("fillCenter", &Image::m_fillCenter);
    t.Field("fillMethod", &Image::m_fillMethod);
    t.Field("fillOrigin", &Image::m_fillOrigin);
    t.Field("fillAmount", &Image::m_fillAmount);
    t.Field("fillClockwise", &Image::m_fillClockwise);
}

Sprite* Image::GetSprite() const {
    return m_sprite.Get();
}

void Image::SetSprite(Sprite* sprite) {
    if (m_sprite.Get() == sprite) return;
    m_sprite = sprite;
    SetLayoutDirty();
}

// Sliced images prefer another size than the other modes, so a change of mode has to reach the
// layout.
void Image::SetMode(Mode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = Mathf::Clamp01(amount);
}

void Image::OnDisable() {
    Graphic::OnDisable();
    SetLayoutDirty();
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2. The result is
// always above zero, as callers divide by it; the final comparison also turns NaN into 1.
float Image::PixelsPerUnit() const {
    const Sprite* sprite = m_sprite.Get();
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    const float density = (sprite ? sprite->PixelsPerUnit() : 100.0f) / reference;
    return density > 0.0f ? density : 1.0f; // content may give nonsense
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    const Sprite* sprite = m_sprite.Get();
    if (!rect || !sprite) return;
    // The anchors are joined first so that the size delta means the full size. 64 pixels at a
    // density of 2 become 32 units.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->TextureRect().Size() / PixelsPerUnit());
}

// A sliced image asks only for its opposite borders, since its middle can stretch or vanish:
// borders of 10 and 10 pixels make 20, whatever the sprite's width.
float Image::PreferredSize(int axis) const {
    const Sprite* sprite = m_sprite.Get();
    if (!sprite) return 0.0f;
    const Vector4 border = sprite->Border();
    const float pixels = m_mode == Mode::Sliced
                             ? (axis == 0 ? border.x + border.z : border.y + border.w)
                             : (axis == 0 ? sprite->TextureRect().width : sprite->TextureRect().height);
    return pixels / PixelsPerUnit();
}

float Image::PreferredWidth() const {
    return PreferredSize(0);
}
float Image::PreferredHeight() const {
    return PreferredSize(1);
}

void Image::PopulateMesh(std::vector<UiMeshPart>& parts) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform) return;
    const Sprite* sprite = m_sprite.Get();
    UiMeshPart part;
    part.texture = sprite ? sprite->GetTexture() : nullptr;
    Rect rect = rectTransform->GetRect();
    const Rect uv = sprite ? sprite->Uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    const Color color = DrawColor();
    // Done before filling, so a partial fill is cut from the fitted rectangle. Slicing is left out
    // because its borders already absorb a change of shape.
    if (sprite && m_preserveAspect && m_mode != Mode::Sliced)
        rect = ImageMesh::PreserveAspect(rect, sprite->TextureRect().Size(), rectTransform->Pivot());

    if (m_mode == Mode::Filled) {
        ImageMesh::AddFilled(part.mesh, rect, uv, m_fillMethod, m_fillOrigin, m_fillAmount, m_fillClockwise,
                             color);
    } else if (m_mode == Mode::Sliced && sprite && sprite->Border() != Vector4()) {
        const Vector4 border = sprite->Border();
        const Rect pixels = sprite->TextureRect();
        // Borders as shares of the texture, taken from raw pixels and not canvas units: 8 of 64
        // pixels in a sprite covering 0.5 of the texture's width is 0.0625.
        const Vector4 uvBorder{border.x / pixels.width * uv.width, border.y / pixels.height * uv.height,
                               border.z / pixels.width * uv.width, border.w / pixels.height * uv.height};
        ImageMesh::AddSliced(part.mesh, rect, uv, border / PixelsPerUnit(), uvBorder, m_fillCenter, color);
    } else {
        part.mesh.AddQuad(rect, uv, color);
    }
    // A fill amount of 0 leaves the mesh empty, and then no batch is added.
    if (!part.mesh.indices.empty()) parts.push_back(std::move(part));
}

} // namespace Fernix::Platform
