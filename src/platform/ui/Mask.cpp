/*
 * Finds the part of the screen that masks leave visible for an object, and tests points against
 * it. The live masks on one object narrow a single rectangle, and the walk up the parents
 * intersects that with the rectangle of each masked ancestor. An empty optional means that nothing
 * clips, unlike a rectangle of zero size, which leaves no visible area.
 */
#include "platform/ui/Mask.h"

#include "platform/reflection/MathTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

namespace Fernix::Platform {

namespace {

// Rectangles that do not overlap give a maximum below the minimum: 0..10 against 20..30 runs from
// 20 to 10, a width of -10. ClipRectOf flattens this once the walk is done.
Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.XMin(), b.XMin()), std::max(a.YMin(), b.YMin()),
                            std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax()));
}

void Narrow(std::optional<Rect>& area, const Rect& by) {
    area = area ? Intersection(*area, by) : by;
}

std::optional<Rect> MaskRect(const GameObject& object) {
    const auto* rect = ComponentAs<RectTransform>(&object.GetTransform());
    // Masks on an object with a plain transform clip nothing, as there is no rectangle to take.
    if (!rect) return std::nullopt;
    std::optional<Rect> area;
    for (const auto& component : object.Components()) {
        if (const Mask* mask = ComponentAs<Mask>(component.get()); mask && mask->MaskEnabled())
            Narrow(area, RectTransformUtility::ScreenRect(*rect));
        const RectMask2D* mask = ComponentAs<RectMask2D>(component.get());
        if (!mask || !IsLive(mask)) continue;
        const Rect r = RectTransformUtility::ScreenRect(*rect);
        const Vector4 p = mask->Padding();
        const Vector3 scale = rect->LossyScale();
        // Padding is in the rectangle's own units, so it is scaled to match the screen rectangle:
        // a left padding of 10 at scale 2 moves the left edge in by 20. Negative padding widens
        // the area.
        Narrow(area, Rect::MinMaxRect(r.XMin() + p.x * scale.x, r.YMin() + p.y * scale.y,
                                      r.XMax() - p.z * scale.x, r.YMax() - p.w * scale.y));
    }
    return area;
}

} // namespace

void Mask::Describe(TypeBuilder<Mask>& t) {
    t.Name("Mask").Base<UIBehaviour>();
    t.Field("showMaskGraphic", &Mask::m_showMaskGraphic);
}

void RectMask2D::Describe(TypeBuilder<RectMask2D>& t) {
    t.Name("RectMask2D").Base<UIBehaviour>();
    t.Field("padding", &RectMask2D::m_padding);
}

Graphic* Mask::MaskGraphic() const {
    return FirstComponent<Graphic>(*GetGameObject());
}

bool Mask::MaskEnabled() const {
    return IsLive(this) && MaskGraphic();
}

std::optional<Rect> Clipping::ClipRectOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->ParentObject()) {
        if (const std::optional<Rect> area = MaskRect(*o)) Narrow(clip, *area);
    }
    // Tested after the whole walk: masks that miss each other must end as an empty area, not as a
    // negative size.
    if (clip && (clip->width < 0.0f || clip->height < 0.0f)) clip = Rect(clip->x, clip->y, 0.0f, 0.0f);
    return clip;
}

bool Clipping::PassesMasks(const GameObject& object, Vector2 point) {
    const std::optional<Rect> clip = ClipRectOf(object);
    return !clip || (point.x >= clip->XMin() && point.x <= clip->XMax() && point.y >= clip->YMin() &&
                     point.y <= clip->YMax());
}

} // namespace Fernix::Platform
