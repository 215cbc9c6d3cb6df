/*
 * Derives a rectangle's local position from its anchors, pivot and anchored position, and takes
 * over positions written from outside. Sync does both, and the getters and setters that depend on
 * the anchored position run it first. Changes to anchors, pivot or size end in SizeChanged, which
 * settles the position again and queues a layout rebuild. The offset, inset and size helpers only
 * do arithmetic and then go through those setters.
 */
#include "platform/ui/RectTransform.h"

#include "platform/reflection/MathTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Fernix::Platform {

namespace {

bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Name("RectTransform").Base<Transform>();
    t.Field("anchorMin", &RectTransform::m_anchorMin);
    t.Field("anchorMax", &RectTransform::m_anchorMax);
    t.Field("anchoredPosition", &RectTransform::m_anchoredPosition);
    t.Field("sizeDelta", &RectTransform::m_sizeDelta);
    t.Field("pivot", &RectTransform::m_pivot);
}

RectTransform* RectOf(const Component& component) {
    return component.GetGameObject() ? ComponentAs<RectTransform>(&component.GetTransform()) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    // The id is checked beside the pointer because a new transform can be allocated at the address
    // of a destroyed one, which would leave a stale m_parentRect in use.
    if (parent != m_castParent || (parent && parent->InstanceId() != m_castParentId)) {
        m_castParent = parent;
        m_castParentId = parent ? parent->InstanceId() : 0;
        m_parentRect = ComponentAs<RectTransform>(parent);
    }
    return m_parentRect;
}

Rect RectTransform::ParentRectValue() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the zero rectangle makes the size equal sizeDelta and the local
    // position equal the anchored one.
    return parent ? parent->GetRect() : Rect::zero;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: 0.25 and 0.75 with pivot 0.5 give 0.5, which in
    // a parent running from -100 to 100 is x = 0.
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), anchor);
}

Rect RectTransform::GetRect() const {
    const Vector2 parentSize = ParentRectValue().Size();
    // The size is not stored, so each call walks up the parent rectangles. With a parent 200 wide,
    // anchors 0 and 1 and a sizeDelta of -20, the width is 180 and, with pivot 0.5, x runs from
    // -90 to 90.
    const Vector2 size = Vector2::Scale(parentSize, m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(-Vector2::Scale(m_pivot, size), size);
}

void RectTransform::Sync() const {
    const Vector3 local = LocalPosition();
    const Rect parentRect = ParentRectValue();
    // The const getters need a settled position, so Sync writes through a cast.
    auto* self = const_cast<RectTransform*>(this);
    // A local position other than the one last derived came from outside. With the reference point
    // at 0, a position moved from 10 to 25 makes the anchored position 25.
    if (m_derived && !Same(local, m_derivedLocal)) // placed through the plain transform
        self->m_anchoredPosition = Vector2(local.x, local.y) - AnchorReference(parentRect);
    const Vector2 xy = AnchorReference(parentRect) + m_anchoredPosition;
    const Vector3 wanted{xy.x, xy.y, local.z};
    if (!Same(wanted, local)) self->SetLocalPosition(wanted);
    // Recorded even when nothing had to be written, as the next call compares against it to detect
    // an outside placement.
    m_derivedLocal = wanted;
    m_derived = true;
}

void RectTransform::ForceUpdateRectTransforms() const {
    if (const RectTransform* parent = ParentRect()) parent->ForceUpdateRectTransforms();
    Sync();
}

void RectTransform::UpdateHierarchy() const {
    Sync();
    // The descent ends at a child with a plain transform; rectangles below that child are not
    // reached from here.
    for (Transform* child : Children())
        if (auto* rect = ComponentAs<RectTransform>(child)) rect->UpdateHierarchy();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Settles a pending outside placement first; otherwise the second Sync would find it and
    // overwrite the position just set.
    Sync();
    m_anchoredPosition = position;
    Sync();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 xy = AnchoredPosition();
    return {xy.x, xy.y, LocalPosition().z};
}

// Anchors, pivot and size keep the anchored position: the object moves with them.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (Same(anchor, m_anchorMin)) return;
    // A pending outside placement must be converted with the old anchors, before the reference
    // point moves.
    Sync();
    m_anchorMin = anchor;
    SizeChanged();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (Same(anchor, m_anchorMax)) return;
    Sync();
    m_anchorMax = anchor;
    SizeChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (Same(pivot, m_pivot)) return;
    Sync();
    m_pivot = pivot;
    SizeChanged();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // Setting the same size again returns here and queues no rebuild.
    if (Same(sizeDelta, m_sizeDelta)) return;
    Sync();
    m_sizeDelta = sizeDelta;
    SizeChanged();
}

void RectTransform::SizeChanged() {
    Sync();
    // An inactive rectangle is not queued; OnHierarchyActivated does that when it becomes active.
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

Vector2 RectTransform::OffsetMin() const {
    // With sizeDelta 100, pivot 0.5 and anchored position 10 this gives -40, and OffsetMax gives
    // 60.
    return AnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    // The upper-right corner stays put, so the pivot moves by the share of the change above it.
    // Going from -40 to -20 with pivot 0.5 shrinks the size from 100 to 80 and moves the anchored
    // position from 10 to 20, leaving OffsetMax at 60.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, Vector2::one - m_pivot);
    SetSizeDelta(m_sizeDelta - change);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    // The mirror case, where the lower-left corner stays and the pivot moves by its own share of
    // the change.
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(change, m_pivot);
    SetSizeDelta(m_sizeDelta + change);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    // The world matrix builds on the ancestors' local positions, so these are brought up to date
    // before it is read.
    ForceUpdateRectTransforms();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRectValue().Size();
    Vector2 sizeDelta = m_sizeDelta;
    // The anchors already supply this much, and sizeDelta makes up the rest: for a size of 150
    // across a full span of 200 it becomes -50.
    const float span = i == 0 ? parentSize.x * (m_anchorMax.x - m_anchorMin.x)
                              : parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    (i == 0 ? sizeDelta.x : sizeDelta.y) = size - span;
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Working on copies leaves the other axis as it was.
    Vector2 anchorMin = m_anchorMin, anchorMax = m_anchorMax, sizeDelta = m_sizeDelta;
    Vector2 anchored = AnchoredPosition();
    float& minOnAxis = vertical ? anchorMin.y : anchorMin.x;
    float& maxOnAxis = vertical ? anchorMax.y : anchorMax.x;
    minOnAxis = maxOnAxis = anchor;
    (vertical ? sizeDelta.y : sizeDelta.x) = size;
    // The anchored position is where the pivot lies from the edge. Inset 10, size 100 and pivot
    // 0.5 give 60 from the left edge and -60 from the right.
    const float pivot = vertical ? m_pivot.y : m_pivot.x;
    (vertical ? anchored.y : anchored.x) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    SetAnchorMin(anchorMin);
    SetAnchorMax(anchorMax);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(anchored);
}

void RectTransform::OnHierarchyActivated() {
    Sync();
    // The parent has one more rectangle to place, and this one may head layout groups of its own.
    if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnHierarchyDeactivated() {
    // Only the parent is queued, since this rectangle is no longer active.
    if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

} // namespace Fernix::Platform
