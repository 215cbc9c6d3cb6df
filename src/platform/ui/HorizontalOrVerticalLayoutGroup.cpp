/*
 * Measures and places children in a row or a column, with one shared implementation for both
 * directions. The horizontal and vertical classes only pass in the axis and whether the group is a
 * column; comparing the two tells whether that axis runs along the group or across it. Measuring
 * caches each child's sizes per axis and reports the totals, and placement reads both back, so an
 * axis is measured before it is placed. The vertical placement comes last and notes that the
 * layout is done.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/math/Mathf.h"

#include <algorithm>

namespace Fernix::Platform {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Name("HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight);
    t.Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::m_childScaleWidth);
    t.Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::m_childScaleHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::m_reverseArrangement);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Name("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) {
    t.Name("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
    NoteLaidOut();
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
    NoteLaidOut();
}

// A child that is not controlled reports its current size as both minimum and preferred, so its
// slot cannot shrink below it. Force expand raises the flexible size to at least 1 in either case:
// such a child gets a larger slot, yet keeps its own size within it.
LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        sizes.min = sizes.preferred = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    }
    if (axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    if (!(axis == 0 ? m_childScaleWidth : m_childScaleHeight)) return 1.0f;
    return axis == 0 ? child.LocalScale().x : child.LocalScale().y;
}

// An axis is across the group when a row is measured vertically or a column horizontally. Across,
// the totals are those of the largest child; along, they are sums. Both start from the padding,
// which is all an empty group asks for.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = PaddingOn(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    const bool across = isVertical != (axis == 1);
    std::vector<LayoutSizes>& childSizes = m_childSizes[static_cast<std::size_t>(axis)];
    childSizes.clear();
    for (const RectTransform* child : RectChildren()) {
        LayoutSizes sizes = SizesOf(*child, axis);
        // Cached before scaling, because placement applies the scale itself; caching the scaled
        // sizes would count it twice.
        childSizes.push_back(sizes);
        const float scale = ScaleOf(*child, axis);
        sizes.min *= scale, sizes.preferred *= scale, sizes.flexible *= scale;
        if (across) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across && !RectChildren().empty()) {
        // Each child added a gap after itself, so the last one is taken back. Children of 50 and
        // 30 with spacing 5 and padding 10 give 10 + 55 + 35 - 5 = 95.
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // The preferred total is held at or above the minimum, so the division in PlaceAlong never
    // sees a negative range.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    // The cache is indexed by child position, so a different child count forces a new measurement,
    // which also renews the totals.
    if (m_childSizes[static_cast<std::size_t>(axis)].size() != RectChildren().size())
        CalcAlongAxis(axis, isVertical);
    if (isVertical != (axis == 1))
        PlaceAcross(axis);
    else
        PlaceAlong(axis);
}

// Every child fills the inner size as far as its own sizes allow, aligned in what is left.
void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
    const float size = axis == 0 ? GetRectTransform()->GetRect().width : GetRectTransform()->GetRect().height;
    const float inner = size - PaddingOn(axis);
    const std::vector<RectTransform*>& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const LayoutSizes& sizes = m_childSizes[static_cast<std::size_t>(axis)][i];
        const float scale = ScaleOf(*child, axis);
        // With an inner size of 80, a child of minimum 20 and preferred 50 gets 50, or the full 80
        // if it is flexible. A minimum above 80 wins and the child sticks out.
        const float required =
            std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? std::max(size, sizes.min) : sizes.preferred);
        const float start = GetStartOffset(axis, required * scale);
        if (Controls(axis)) {
            SetChildAlongAxisWithSize(*child, axis, start, required, scale);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            // The child keeps its size and is aligned inside its slot: 50 in a slot of 80,
            // centred, moves by 30 * 0.5 = 15.
            SetChildAlongAxis(*child, axis, start + (required - own) * GetAlignmentOnAxis(axis), scale);
        }
    }
}

// Minimum sizes first, lerping towards preferred as room allows, then flexible shares.
void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
    const float size = axis == 0 ? GetRectTransform()->GetRect().width : GetRectTransform()->GetRect().height;
    float position = PaddingStart(axis);
    float flexibleMultiplier = 0.0f;
    // Room beyond the preferred total goes to flexible children, 60 spare over a flexible total of
    // 3 being 20 per unit. If none is flexible, the whole block is shifted by the group's
    // alignment instead; its size is passed without padding.
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f)
            position = GetStartOffset(axis, TotalPreferredSize(axis) - PaddingOn(axis));
        else
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // The share of the way from minimum to preferred that all children grow alike: totals of 100
    // and 200 in a size of 150 give 0.5. Below the minimum total it stays 0 and the children
    // overflow. Equal totals are skipped to avoid dividing by zero.
    float minToPreferred = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));

    const std::vector<RectTransform*>& children = RectChildren();
    for (std::size_t n = 0; n < children.size(); ++n) {
        // Only the order of placement is reversed; i still picks the sizes cached for the same
        // child.
        const std::size_t i = m_reverseArrangement ? children.size() - 1 - n : n;
        RectTransform* child = children[i];
        const LayoutSizes& sizes = m_childSizes[static_cast<std::size_t>(axis)][i];
        const float scale = ScaleOf(*child, axis);
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleMultiplier;
        if (Controls(axis)) {
            SetChildAlongAxisWithSize(*child, axis, position, childSize, scale);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * GetAlignmentOnAxis(axis), scale);
        }
        // Advances by the scaled size, matching the scaled totals: a child of 50 at scale 2 with
        // spacing 5 moves the next one by 105.
        position += childSize * scale + m_spacing;
    }
}

} // namespace Fernix::Platform
