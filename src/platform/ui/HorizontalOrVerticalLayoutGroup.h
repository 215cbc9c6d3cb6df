#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart. Along the group's
// axis each child gets its minimum size, growing towards its preferred size as room allows and
// then sharing what is left by flexible size; across it, it fills the group's inner size within
// its own limits. With "control" off a child keeps its own size and is only placed; "force
// expand" makes every child flexible; "scale" counts the child's local scale.

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"

namespace Fernix::Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    FERNIX_REFLECTED(HorizontalOrVerticalLayoutGroup)
public:
    void SetSpacing(float spacing) { Change(m_spacing, spacing); }
    void SetChildForceExpandWidth(bool expand) { Change(m_childForceExpandWidth, expand); }
    void SetChildForceExpandHeight(bool expand) { Change(m_childForceExpandHeight, expand); }
    bool ChildControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool control) { Change(m_childControlWidth, control); }
    void SetChildControlHeight(bool control) { Change(m_childControlHeight, control); }
    void SetChildScaleHeight(bool scale) { Change(m_childScaleHeight, scale); }
    void SetReverseArrangement(bool reverse) { Change(m_reverseArrangement, reverse); }

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? m_childControlWidth : m_childControlHeight; }
    void PlaceAcross(int axis);
    void PlaceAlong(int axis);

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;
    // Each child's sizes per axis, from the calculation to the placement of one rebuild.
    std::array<std::vector<LayoutSizes>, 2> m_childSizes;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    FERNIX_REFLECTED(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override;

    static void Describe(TypeBuilder<HorizontalLayoutGroup>& t);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    FERNIX_REFLECTED(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override;

    static void Describe(TypeBuilder<VerticalLayoutGroup>& t);
};

} // namespace Fernix::Platform
