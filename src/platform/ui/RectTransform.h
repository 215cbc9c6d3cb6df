#pragma once
// A UI rectangle: anchors (a range of the parent's rectangle, 0..1 each way), a pivot, the
// pivot's offset from its anchor reference point and the size beyond the anchored span:
//   size = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect = (-pivot * size, size)                       (local, around the pivot)
//   localPosition = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// The anchored position is what the rectangle keeps: when the parent resizes or the object moves
// to another parent, its local position follows (worked out on every read). A placement made
// through the plain transform (SetLocalPosition, SetPosition, SetParent keeping the world
// placement) is taken over as the new anchored position once the rectangle has been placed the
// first time (when it wakes, or is first read). Before that the anchored position wins, so
// copies keep their anchored place; content gives "anchoredPosition", not "position".

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Transform.h"

#include <array>
#include <cstdint>

namespace Fernix::Platform {

class RectTransform : public Transform {
    FERNIX_REFLECTED(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space, around the pivot.
    Rect GetRect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent as a rectangle, or none.
    RectTransform* ParentRect() const;
    // Brings the local positions of this rectangle and its ancestors up to date.
    void ForceUpdateRectTransforms() const;
    // The same for this rectangle and everything below it (the canvas update runs it).
    void UpdateHierarchy() const;

    static void Describe(TypeBuilder<RectTransform>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;

private:
    Rect ParentRectValue() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Sync() const;
    void SizeChanged();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};
    // The local position last derived from the anchored one; anything else there was placed
    // through the plain transform.
    mutable Vector3 m_derivedLocal;
    mutable bool m_derived = false;
    // The parent as a rectangle, remembered for the parent it was worked out for.
    mutable const Transform* m_castParent = nullptr;
    mutable std::uint64_t m_castParentId = 0;
    mutable RectTransform* m_parentRect = nullptr;
};

// The rectangle of a component's scene object, or none when it has a plain transform.
RectTransform* RectOf(const Component& component);

} // namespace Fernix::Platform
