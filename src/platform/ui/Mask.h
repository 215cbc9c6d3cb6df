#pragma once
// Clipping of everything below an object to its rectangle, in drawing and for the pointer.
// Mask clips to its object's graphic (drawn or not, as showMaskGraphic says) and does nothing
// without one; RectMask2D clips to the rectangle less its padding and needs no graphic.

#include "platform/math/Vector4.h"
#include "platform/ui/UIBehaviour.h"

#include <optional>

namespace Fernix::Platform {

class Graphic;

class Mask : public UIBehaviour {
    FERNIX_REFLECTED(Mask)
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }
    Graphic* MaskGraphic() const;
    // Enabled, on an active object, with a graphic.
    bool MaskEnabled() const;

    static void Describe(TypeBuilder<Mask>& t);

private:
    bool m_showMaskGraphic = true;
};

class RectMask2D : public UIBehaviour {
    FERNIX_REFLECTED(RectMask2D)
public:
    // Left, bottom, right, top, inwards.
    Vector4 Padding() const { return m_padding; }
    void SetPadding(Vector4 padding) { m_padding = padding; }

    static void Describe(TypeBuilder<RectMask2D>& t);

private:
    Vector4 m_padding;
};

class Clipping {
public:
    // The screen rectangle the masks on an object and its parents leave visible (each mask as
    // the screen-aligned bounds of its rectangle), or none when nothing clips it.
    static std::optional<Rect> ClipRectOf(const GameObject& object);
    static bool PassesMasks(const GameObject& object, Vector2 screenPoint);
};

} // namespace Fernix::Platform
