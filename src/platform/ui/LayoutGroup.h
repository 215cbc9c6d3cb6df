#pragma once
// Base of the groups that place their children: inner margins, where the children sit when
// they leave room, the list of children that take part (active, rectangles, not ignoring
// layout) and the sizes the group asks of its own parent. Children are anchored to the
// group's top-left corner while placed.

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutTypes.h"
#include "platform/ui/UIBehaviour.h"

#include <array>
#include <vector>

namespace Fernix::Platform {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    FERNIX_REFLECTED(LayoutGroup)
public:
    ~LayoutGroup() override;

    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children that take part; groups extend it with their sizes.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totals[0][0]; }
    float PreferredWidth() const override { return m_totals[0][1]; }
    float FlexibleWidth() const override { return m_totals[0][2]; }
    float MinHeight() const override { return m_totals[1][0]; }
    float PreferredHeight() const override { return m_totals[1][1]; }
    float FlexibleHeight() const override { return m_totals[1][2]; }
    int LayoutPriority() const override { return 0; }

    // A child added, removed or reordered, or the group resized from outside, since it last
    // laid out.
    void OnCanvasUpdate() override;

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }
    float TotalMinSize(int axis) const { return m_totals[axis][0]; }
    float TotalPreferredSize(int axis) const { return m_totals[axis][1]; }
    float TotalFlexibleSize(int axis) const { return m_totals[axis][2]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Padding at the start of an axis plus the share of the free room that the alignment gives.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float PaddingOn(int axis) const {
        return static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    }
    float PaddingStart(int axis) const {
        return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    }
    // Places a child `position` from the group's left or top edge; with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f);
    static void SetChildAlongAxisWithSize(RectTransform& child, int axis, float position, float size,
                                          float scaleFactor = 1.0f);
    // Remembers what this layout was done for.
    void NoteLaidOut();
    void Change(auto& field, auto value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

private:
    std::vector<Transform*> ChildList() const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    std::array<std::array<float, 3>, 2> m_totals{}; // [axis][min, preferred, flexible]
    std::vector<Transform*> m_laidOutChildren;
    Vector2 m_laidOutSize{-1.0f, -1.0f};
};

} // namespace Fernix::Platform
