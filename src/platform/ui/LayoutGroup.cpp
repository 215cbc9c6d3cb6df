/*
 * Shared part of the layout groups: picks the children that take part, stores the sizes the group
 * reports and turns offsets into anchored positions. CalculateLayoutInputHorizontal has to run
 * first in a rebuild, since it refills the child list used afterwards. Between rebuilds,
 * OnCanvasUpdate compares the group's size and children with those kept by NoteLaidOut and marks
 * the layout dirty when they differ.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Fernix::Platform {

namespace {

// One live ignorer that answers false keeps the child in, even beside others that answer true. The
// child is left out only if it is inactive or if all its live ignorers, at least one, ask for it.
bool TakesPart(const RectTransform& child) {
    if (!child.GetGameObject()->ActiveInHierarchy()) return false;
    bool ignored = false;
    for (const auto& component : child.GetGameObject()->Components()) {
        const ILayoutIgnorer* ignorer = ComponentAs<ILayoutIgnorer>(component.get());
        if (!ignorer || !IsLive(component.get())) continue;
        if (!ignorer->IgnoreLayout()) return true;
        ignored = true;
    }
    return !ignored;
}

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Name("LayoutGroup").Base<UIBehaviour>();
    t.Field("padding", &LayoutGroup::m_padding);
    t.Field("childAlignment", &LayoutGroup::m_childAlignment);
}

LayoutGroup::~LayoutGroup() {
    // The registry was given this object in OnEnable, so it must be taken out before the object is
    // gone.
    CanvasUpdateRegistry::RemoveWatcher(*this);
}

void LayoutGroup::OnEnable() {
    CanvasUpdateRegistry::AddWatcher(*this);
    SetLayoutDirty();
}

void LayoutGroup::OnDisable() {
    CanvasUpdateRegistry::RemoveWatcher(*this);
    m_laidOutChildren.clear();
    // No real rectangle has a negative size, so the first check after enabling again finds a
    // difference.
    m_laidOutSize = {-1.0f, -1.0f};
    // The layout this group was part of changes without it.
    if (RectTransform* rect = GetRectTransform()) {
        if (RectTransform* parent = rect->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    Change(m_padding, padding);
}
void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    Change(m_childAlignment, alignment);
}

std::vector<Transform*> LayoutGroup::ChildList() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Children() : std::vector<Transform*>{};
}

void LayoutGroup::OnCanvasUpdate() {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Vector2 size = rect->GetRect().Size();
    // Children are compared as an ordered list of pointers, so a reorder counts as a change even
    // when the set is the same.
    if (size.x == m_laidOutSize.x && size.y == m_laidOutSize.y && rect->Children() == m_laidOutChildren)
        return;
    // Noted before marking, so the same difference does not mark the layout dirty again at the
    // next check.
    NoteLaidOut();
    SetLayoutDirty();
}

void LayoutGroup::NoteLaidOut() {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    m_laidOutSize = rect->GetRect().Size();
    m_laidOutChildren = rect->Children();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (Transform* child : ChildList())
        if (auto* rect = ComponentAs<RectTransform>(child); rect && TakesPart(*rect))
            m_rectChildren.push_back(rect);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_totals[static_cast<std::size_t>(axis)] = {min, preferred, flexible};
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const auto alignment = static_cast<int>(m_childAlignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across
    // and 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    const RectTransform* rect = GetRectTransform();
    const Vector2 size = rect ? rect->GetRect().Size() : Vector2::zero;
    const float available = axis == 0 ? size.x : size.y;
    // Width 200, padding 10 on each side, content 100, centred: 10 + (200 - 120) * 0.5 = 50.
    // Content that is too large makes the free room negative, and a centred group then spills over
    // both edges.
    return PaddingStart(axis) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor) {
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxisWithSize(child, axis, position, size, scaleFactor);
}

// Anchored at the top-left corner: x grows to the right, y downwards from the top.
void LayoutGroup::SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size,
                                            float scaleFactor) {
    // Both anchors lie on one point, so sizeDelta is the child's size itself and does not stretch
    // with the group.
    child.SetAnchorMin(Vector2::up);
    child.SetAnchorMax(Vector2::up);
    Vector2 sizeDelta = child.SizeDelta();
    On(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.AnchoredPosition();
    const float pivot = axis == 0 ? child.Pivot().x : child.Pivot().y;
    // The anchored position is that of the pivot, not of the edge. At position 10 with size 40,
    // pivot 0.5 and scale 1, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30. The scale
    // affects only this offset; the stored size stays unscaled.
    On(anchored, axis) =
        axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

} // namespace Fernix::Platform
