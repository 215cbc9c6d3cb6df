#pragma once
// Children in cells of one size, filled row by row or column by column from a chosen corner.
// The number of columns (or rows) is fixed, or as many as fit the group's width (height).

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace Fernix::Platform {

class GridLayoutGroup : public LayoutGroup {
    FERNIX_REFLECTED(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { Change(m_cellSize, size); }
    void SetSpacing(Vector2 spacing) { Change(m_spacing, spacing); }
    void SetStartCorner(Corner corner) { Change(m_startCorner, corner); }
    void SetStartAxis(Axis axis) { Change(m_startAxis, axis); }
    void SetConstraint(Constraint constraint) { Change(m_constraint, constraint); }
    // At least 1.
    void SetConstraintCount(int count) { Change(m_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override;

    static void Describe(TypeBuilder<GridLayoutGroup>& t);

private:
    void SetCellsAlongAxis(int axis);
    int CellsFitting(float size, int axis) const;

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

void Describe(TypeBuilder<GridLayoutGroup::Corner>& t);
void Describe(TypeBuilder<GridLayoutGroup::Axis>& t);
void Describe(TypeBuilder<GridLayoutGroup::Constraint>& t);

} // namespace Fernix::Platform
