/*
 * Moves a content rectangle inside a view from drag events and once per LateUpdate. OnBeginDrag
 * records where pointer and content started, OnDrag places the content relative to that, and after
 * release Glide carries on with the velocity LateUpdate measured. Both rely on CalculateOffset,
 * which compares content and view bounds in the view's local space and tells how far the content
 * must shift to cover the view again. LateUpdate finishes with ReportChanges, which raises the
 * event and stores the position the next velocity sample is measured from.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

namespace {

// Axis 0 is x and any other value is y. This overload returns a reference so the per-axis loops
// can write; the const one also accepts temporaries such as Size().
float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Pulling past an end moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result keeps the sign of the pull and approaches viewSize without reaching it. A pull of
    // 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

} // namespace

void Describe(TypeBuilder<ScrollRect::MovementType>& t) {
    t.Name("ScrollRect+MovementType");
    t.Value("Unrestricted", ScrollRect::MovementType::Unrestricted);
    t.Value("Elastic", ScrollRect::MovementType::Elastic).Value("Clamped", ScrollRect::MovementType::Clamped);
}

// Only the settings are registered; velocity, drag state and the previous bounds are left out.
void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Name("ScrollRect").Base<UIBehaviour>();
    t.Field("content", &ScrollRect::m_content);
    t.Field("viewport", &ScrollRect::m_viewport);
    t.Field("horizontal", &ScrollRect::m_horizontal);
    t.Field("vertical", &ScrollRect::m_vertical);
    t.Field("movementType", &ScrollRect::m_movementType);
    t.Field("elasticity", &ScrollRect::m_elasticity);
    t.Field("inertia", &ScrollRect::m_inertia);
    t.Field("decelerationRate", &ScrollRect::m_decelerationRate);
}

RectTransform* ScrollRect::ViewRect() const {
    return m_viewport ? m_viewport.Get() : GetRectTransform();
}

// The view in its own space; the content's bounds there, at least as large as the view.
ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    const Rect r = view ? view->GetRect() : Rect::zero;
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* content = m_content.Get();
    if (!view || !content) return {};
    // Starts inside out, so the first corner replaces both ends.
    Bounds bounds{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        bounds.min = Vector2::Min(bounds.min, {local.x, local.y});
        bounds.max = Vector2::Max(bounds.max, {local.x, local.y});
    }
    const Bounds viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is padded to the view's size, split by its pivot. With a
        // view of 200, content of 100 and pivot 0.5, each side grows by 50; with pivot 0 only the
        // max side grows.
        const float excess = On(viewBounds.Size(), axis) - On(bounds.Size(), axis);
        if (excess <= 0.0f) continue;
        const float pivot = On(content->Pivot(), axis);
        On(bounds.min, axis) -= excess * pivot;
        On(bounds.max, axis) += excess * (1.0f - pivot);
    }
    return bounds;
}

// Returns the correction to add after the content has moved by delta, or zero on an axis that is
// locked or still covered. With a view of 0..100 and content of 0..300, a delta of 20 opens a gap
// at the low end and gives -20; a delta of -220 puts the high end at 80 and gives 20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_horizontal : m_vertical)) continue;
        const float minOffset = On(view.min, axis) - (On(content.min, axis) + On(delta, axis));
        const float maxOffset = On(view.max, axis) - (On(content.max, axis) + On(delta, axis));
        if (minOffset < -0.001f)
            On(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            On(offset, axis) = maxOffset;
    }
    return offset;
}

// Keeps the current coordinate on a locked axis. The content is dereferenced unchecked, so callers
// must have tested it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    const Vector2 current = content->AnchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    m_velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || !m_content || !view) return;
    // Zeroed first so that a failed conversion leaves a defined start point.
    m_pointerStartLocal = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, m_pointerStartLocal);
    m_contentStartPosition = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const RectTransform* view = ViewRect();
    Vector2 local;
    if (!m_dragging || !IsActiveAndEnabled() || !m_content || !view ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, local))
        return;
    // Measured from the start of the drag, not from the last event, so rubber-band corrections do
    // not pile up.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // The bounds describe where the content is now, hence the delta from its current position.
    const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (On(offset, axis) != 0.0f)
                On(position, axis) -= RubberDelta(On(offset, axis), On(viewSize, axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    if (!m_content || !ViewRect()) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // A zero step would divide by zero below.
    if (deltaTime <= 0.0f) return;
    if (m_dragging && m_inertia) {
        // Must run before ReportChanges, which overwrites m_previousPosition. Blending by ten
        // times the step, 0.2 for a 0.02 s frame, evens out jerky pointer movement.
        const Vector2 moved = (m_content->AnchoredPosition() - m_previousPosition) / deltaTime;
        m_velocity = Vector2::Lerp(m_velocity, moved, deltaTime * 10.0f);
    } else if (!m_dragging) {
        Glide(deltaTime);
    }
    ReportChanges();
}

// After a drag: spring back past the ends, or keep gliding and slow down.
void ScrollRect::Glide(float deltaTime) {
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (offset == Vector2::zero && m_velocity == Vector2::zero) return;
    const Vector2 current = m_content->AnchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        // A reference into m_velocity, so each branch below updates the stored velocity.
        float& speed = On(m_velocity, axis);
        if (m_movementType == MovementType::Elastic && On(offset, axis) != 0.0f) {
            On(position, axis) = Mathf::SmoothDamp(On(current, axis), On(current, axis) + On(offset, axis),
                                                   speed, m_elasticity, Mathf::Infinity, deltaTime);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
        } else if (m_inertia) {
            // Raising the rate to the step makes the decay independent of frame rate: at 0.135, a
            // speed of 1000 is 135 after one second, however many frames that took.
            speed *= std::pow(m_decelerationRate, deltaTime);
            // The decay alone would never reach zero; the cut-off lets the early return above take
            // effect.
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            On(position, axis) += speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::ReportChanges() {
    const Vector2 position = m_content->AnchoredPosition();
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (position == m_previousPosition && view == m_previousView && content == m_previousContent) return;
    m_previousPosition = position;
    m_previousView = view;
    m_previousContent = content;
    onValueChanged.Raise(NormalizedPosition());
}

float ScrollRect::NormalizedOn(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = On(content.Size(), axis) - On(view.Size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return On(view.min, axis) > On(content.min, axis) ? 1.0f : 0.0f;
    // With a view of 0..100 and content of -50..250, 200 is hidden and the result is 50 / 200 =
    // 0.25.
    return (On(view.min, axis) - On(content.min, axis)) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!m_content || !ViewRect()) return Vector2::zero;
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
    if (!m_content || !ViewRect()) return;
    Vector2 position = m_content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const Bounds view = ViewBounds();
        const Bounds content = ContentBounds();
        const float hidden = On(content.Size(), axis) - On(view.Size(), axis);
        // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's low end 50 below
        // the view's.
        const float wantedMin = On(view.min, axis) - On(normalized, axis) * hidden;
        On(position, axis) += wantedMin - On(content.min, axis);
    }
    // Set directly, so locked axes move too. The event follows from the next LateUpdate that sees
    // the change.
    m_content->SetAnchoredPosition(position);
    m_velocity = Vector2::zero;
}

} // namespace Fernix::Platform
