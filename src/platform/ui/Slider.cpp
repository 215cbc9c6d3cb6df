/*
 * Keeps a value within a range, shows it through the anchors of a fill and a handle, and sets it
 * from presses and drags. Pointer positions go through UpdateDrag, which turns them into a 0..1
 * fraction of the track, then SetNormalizedValue and Set, which clamps, redraws and raises the
 * event. OnPointerDown also fixes m_offset, which the drags that follow subtract.
 */
#include "platform/ui/Slider.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

namespace {

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void Describe(TypeBuilder<Slider::Direction>& t) {
    t.Name("Slider+Direction");
    t.Value("LeftToRight", Slider::Direction::LeftToRight)
        .Value("RightToLeft", Slider::Direction::RightToLeft);
    t.Value("BottomToTop", Slider::Direction::BottomToTop)
        .Value("TopToBottom", Slider::Direction::TopToBottom);
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Name("Slider").Base<Selectable>();
    t.Field("fillRect", &Slider::m_fillRect);
    t.Field("handleRect", &Slider::m_handleRect);
    t.Field("direction", &Slider::m_direction);
    t.Field("minValue", &Slider::m_minValue);
    t.Field("maxValue", &Slider::m_maxValue);
    t.Field("wholeNumbers", &Slider::m_wholeNumbers);
    t.Field("value", &Slider::m_value);
}

// The result is the index On expects: 0 for horizontal, 1 for vertical.
int Slider::Axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

// True when the value grows towards the low end of the axis; fractions are then mirrored as 1 - n.
bool Slider::Reversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Writes the field directly, so bringing the value into range here raises no event.
    m_value = Clamped(m_value);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // std::clamp needs its bounds in order, and a range may run backwards, such as 10 to 0.
    value = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = Clamped(value);
    // Compared after clamping, so pushing further past an end neither redraws nor notifies.
    if (clamped == m_value) return;
    m_value = clamped;
    // Redrawn before the event, so listeners find the anchors already matching the value.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(m_value);
}

float Slider::NormalizedValue() const {
    // A range narrower than this counts as empty and reads 0 whatever the value.
    if (std::fabs(m_maxValue - m_minValue) < 1e-6f) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetRange(float minimum, float maximum) {
    m_minValue = minimum;
    m_maxValue = maximum;
    Set(m_value, true);
    // Needed even if Set returned early: a value of 5 stays 5 when 0..10 becomes 0..20, but its
    // place moves from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

// The fill spans its parent from the start up to the value (a filled image shows the value as
// its fill amount instead); the handle sits at the value.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    // At n = 0.3 the fill's anchors span 0..0.3, or 0.7..1 when reversed. A filled image keeps the
    // full 0..1 span, since shrinking the rectangle as well would apply the value twice.
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        Image* image = fill->GetGameObject()->GetComponent<Image>();
        if (image && image->GetMode() == Image::Mode::Filled)
            image->SetFillAmount(n);
        else if (Reversed())
            On(anchorMin, axis) = 1.0f - n;
        else
            On(anchorMax, axis) = n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
        // Both anchors meet at one point along the axis, while across it the handle spans its
        // parent.
        On(anchorMin, axis) = On(anchorMax, axis) = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base runs first so the press selects and tints the control even when it only grabs the
    // handle.
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A press beside the handle jumps to the pointer, so an offset from an earlier grab must not
    // linger.
    m_offset = Vector2::zero;
    const RectTransform* handle = m_handleRect.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, local)) {
        m_offset = local; // grabbed the handle: it keeps its place under the pointer
        return;
    }
    UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Without the threshold, even a small movement can drag the handle.
    data.useDragThreshold = false;
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    const RectTransform* handle = m_handleRect.Get();
    const RectTransform* fill = m_fillRect.Get();
    // The track is the handle's parent, or the fill's when there is no handle; with neither there
    // is nothing to measure against.
    const RectTransform* track = handle ? handle->ParentRect() : fill ? fill->ParentRect() : nullptr;
    if (!track) return;
    const int axis = Axis();
    const Rect rect = track->GetRect();
    const float length = On(rect.Size(), axis);
    Vector2 local;
    if (length <= 0.0f ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, screenPoint, local))
        return;
    // On a track 200 long starting at -100, a pointer at 20 with no offset gives 120 / 200 = 0.6,
    // or 0.4 when reversed. Points beyond the track are held at its ends.
    const float along = Mathf::Clamp01(On(local - rect.Position() - m_offset, axis) / length);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

} // namespace Fernix::Platform
