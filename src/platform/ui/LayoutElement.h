/*
 * Answers layout queries with stored numbers instead of measuring anything. The size setters and
 * SetIgnoreLayout go through Change, which marks the layout dirty when a value really differs, and
 * the next rebuild reads the numbers back through the getters. Enabling and disabling mark it
 * dirty as well.
 */
#pragma once
// Sizes an object asks of its layout group, over what its other components say (priority 1
// by default); -1 leaves a size to them. ignoreLayout takes the object out of the group.

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace Fernix::Platform {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    FERNIX_REFLECTED(LayoutElement)
public:
    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(m_ignoreLayout, ignore); }
    void SetMinWidth(float value) { Change(m_minWidth, value); }
    void SetMinHeight(float value) { Change(m_minHeight, value); }
    void SetPreferredWidth(float value) { Change(m_preferredWidth, value); }
    void SetPreferredHeight(float value) { Change(m_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Change(m_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Change(m_flexibleHeight, value); }

    // Nothing to work out in either pass, because the sizes are already stored.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return m_minWidth; }
    float PreferredWidth() const override { return m_preferredWidth; }
    float FlexibleWidth() const override { return m_flexibleWidth; }
    float MinHeight() const override { return m_minHeight; }
    float PreferredHeight() const override { return m_preferredHeight; }
    float FlexibleHeight() const override { return m_flexibleHeight; }
    int LayoutPriority() const override { return m_layoutPriority; }

    static void Describe(TypeBuilder<LayoutElement>& t);

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    // Both arguments deduce T, so the value must have exactly the field's type. The comparison is
    // exact, and a NaN never equals itself, so setting one marks the layout dirty on each call.
    template <class T> void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    // LayoutGroup answers 0, so a minimum width of 50 here beats 80 from a group on the same
    // object, while -1 lets the 80 stand.
    int m_layoutPriority = 1;
};

} // namespace Fernix::Platform
