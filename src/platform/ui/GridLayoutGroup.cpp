/*
 * Lays out a group's children as a grid of equally sized cells. The calculation passes report the
 * room the grid wants, and the placement passes then move the children. Width has to be settled
 * before height, because a flexible grid derives its row count from the width it has. Horizontal
 * placement hands out only anchors and sizes; vertical placement works out columns and rows from
 * the final rectangle and positions the children on both axes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/reflection/MathTypes.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Fernix::Platform {

namespace {

// Without overflow, for b up to INT_MAX ("as many cells as you like").
int CeilDiv(int a, int b) {
    // 7 cells in lines of 3 give 2 + 1 = 3 lines, and 0 cells give 0. Adding b - 1 before dividing
    // would overflow for a huge b.
    return a / b + (a % b != 0 ? 1 : 0);
}
float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

void Describe(TypeBuilder<GridLayoutGroup::Corner>& t) {
    t.Name("GridLayoutGroup+Corner");
    t.Value("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
        .Value("UpperRight", GridLayoutGroup::Corner::UpperRight);
    t.Value("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
        .Value("LowerRight", GridLayoutGroup::Corner::LowerRight);
}

void Describe(TypeBuilder<GridLayoutGroup::Axis>& t) {
    t.Name("GridLayoutGroup+Axis");
    t.Value("Horizontal", GridLayoutGroup::Axis::Horizontal)
        .Value("Vertical", GridLayoutGroup::Axis::Vertical);
}

void Describe(TypeBuilder<GridLayoutGroup::Constraint>& t) {
    t.Name("GridLayoutGroup+Constraint");
    t.Value("Flexible", GridLayoutGroup::Constraint::Flexible);
    t.Value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount);
    t.Value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Name("GridLayoutGroup").Base<LayoutGroup>();
    t.Field("cellSize", &GridLayoutGroup::m_cellSize);
    t.Field("spacing", &GridLayoutGroup::m_spacing);
    t.Field("startCorner", &GridLayoutGroup::m_startCorner);
    t.Field("startAxis", &GridLayoutGroup::m_startAxis);
    t.Field("constraint", &GridLayoutGroup::m_constraint);
    t.Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

// n cells need only n - 1 gaps, so one extra gap is added to the room and each cell then costs
// exactly one step. With cells of 100, gaps of 10 and 320 of inner room, 330 / 110 gives 3; the
// small addition keeps such an exact fit from rounding down to 2. The result is at least 1, even
// when no cell fits.
int GridLayoutGroup::CellsFitting(float size, int axis) const {
    const float step = On(m_cellSize, axis) + On(m_spacing, axis);
    // A step of zero or less cannot be divided by, so the count is unlimited. Callers cap it by
    // the number of children or lines before turning it into a size.
    if (step <= 0.0f) return INT_MAX;
    return std::max(
        1, static_cast<int>(std::floor((size - PaddingOn(axis) + On(m_spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    const int constraint = std::max(m_constraintCount, 1);
    int minColumns = 1, preferredColumns = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraint;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraint);
    } else {
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // No gap follows the last cell: 3 cells of 100 with gaps of 10 and padding of 20 span 20 + 330
    // - 10 = 340.
    const auto span = [&](int cells) {
        return PaddingOn(0) + (m_cellSize.x + m_spacing.x) * static_cast<float>(cells) - m_spacing.x;
    };
    SetLayoutInputForAxis(span(minColumns), span(preferredColumns), -1.0f, 0);
}

// Minimum and preferred height are equal, since the columns are known by now. In the flexible case
// they come from the rectangle's current width, so that width must be up to date before this runs.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int constraint = std::max(m_constraintCount, 1);
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(count, constraint);
    else if (m_constraint == Constraint::FixedRowCount)
        minRows = constraint;
    else
        minRows = CeilDiv(count,
                          std::min(CellsFitting(GetRectTransform()->GetRect().width, 0), std::max(count, 1)));
    const float space =
        PaddingOn(1) + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
    NoteLaidOut();
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) { // sizes first; positions once both axes are known
        for (RectTransform* child : children) {
            // With both anchors on one point, the size delta is the child's whole size.
            child->SetAnchorMin(Vector2::up);
            child->SetAnchorMax(Vector2::up);
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const Vector2 size = GetRectTransform()->GetRect().Size();
    const int constraint = std::max(m_constraintCount, 1);
    int columns = 1, rows = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = constraint;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = constraint;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    } else {
        columns = CellsFitting(size.x, 0);
        rows = CellsFitting(size.y, 1);
    }
    const bool byRows = m_startAxis == Axis::Horizontal;
    const int perLine = std::max(byRows ? columns : rows, 1);
    const int lines = std::max(CeilDiv(count, perLine), 1);
    // Counts only the columns and rows in use, so that alignment centres the occupied block and
    // not the empty cells. 2 children where 5 columns fit, filled by rows, use 2 columns. It also
    // brings an unlimited count down to a usable number.
    const int usedColumns =
        byRows ? std::clamp(columns, 1, std::max(count, 1)) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, std::max(count, 1));
    const Vector2 required{
        static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
        static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    const bool fromRight = m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    const bool fromBottom = m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per line filled by rows, child 5 lands in column 2, row 1. Starting from the
        // right mirrors that within the 3 used columns to column 0.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxisWithSize(
            child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(column), m_cellSize.x);
        SetChildAlongAxisWithSize(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(row),
                                  m_cellSize.y);
    }
}

} // namespace Fernix::Platform
