/*
 * Lays out small trees of rectangles and compares the children's boxes with positions worked out
 * by hand, for vertical, horizontal, grid and radial groups and for sizes fitted to text. Most
 * tests build a frame, add a group and children, and read the result through Box. Layout happens
 * in one of two ways, and results are read only after one of them: a forced rebuild of one frame,
 * or a canvas update, which the later tests use to show that changes are noticed without a
 * request.
 */
#include "UiFixture.h"

#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RadialLayoutGroup.h"
#include "platform/ui/StyledText.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A child's box in its frame's top-left coordinates: x right, y down.
    static Rect Box(const RectTransform& rect, const RectTransform& frame) {
        // Corners run bottom left, top left, top right, so 1 is the one to measure from. World y
        // points up, so the subtraction for y is turned round. These are world units, which equal
        // layout units only while the canvas scale is 1.
        const auto corners = rect.WorldCorners();
        const Vector3 origin = frame.WorldCorners()[1];
        return Rect(corners[1].x - origin.x, origin.y - corners[1].y, corners[2].x - corners[1].x,
                    corners[1].y - corners[0].y);
    }

    // Makes a child with layout sizes on one axis: height, or width when horizontal is set. It
    // starts at 40x40, so a group that failed to size it would show.
    RectTransform& Sized(const char* name, RectTransform& parent, float minSize, float preferred,
                         float flexible = -1, bool horizontal = false) {
        RectTransform& rect = Make(name, &parent, {40, 40});
        auto* element = Add<LayoutElement>(rect);
        horizontal ? element->SetMinWidth(minSize) : element->SetMinHeight(minSize);
        horizontal ? element->SetPreferredWidth(preferred) : element->SetPreferredHeight(preferred);
        horizontal ? element->SetFlexibleWidth(flexible) : element->SetFlexibleHeight(flexible);
        return rect;
    }

    static void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }

    static void Expect(const Rect& actual, const Rect& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
        EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
        EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
    }
};

TEST_F(LayoutTest, NestedVerticalGroupsStackWithPaddingAndSpacing) {
    RectTransform& panel = Make("panel", nullptr, {400, 600});
    auto* outer = Add<VerticalLayoutGroup>(panel);
    outer->SetPadding({10, 10, 20, 20});
    outer->SetSpacing(5);
    // Otherwise the 600 - 204 = 396 left over would be shared out and the children would not stay
    // at their preferred heights.
    outer->SetChildForceExpandHeight(false);
    RectTransform& a = Sized("a", panel, 0, 50);
    RectTransform& inner = Make("inner", &panel);
    auto* innerGroup = Add<VerticalLayoutGroup>(inner);
    innerGroup->SetPadding({5, 5, 5, 5});
    innerGroup->SetSpacing(4);
    innerGroup->SetChildForceExpandHeight(false);
    RectTransform& b = Sized("b", inner, 0, 30);
    RectTransform& c = Sized("c", inner, 0, 40);
    RectTransform& d = Sized("d", panel, 0, 20);

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    Expect(Box(a, panel), {10, 20, 380, 50}, "a");
    Expect(Box(inner, panel), {10, 75, 380, 5 + 30 + 4 + 40 + 5}, "inner: its preferred height");
    // Nested padding adds up: x is 10 + 5, the width 380 - 10, and y is 75 + 5. The next child
    // follows at 80 + 30 + 4 = 114.
    Expect(Box(b, panel), {15, 80, 370, 30}, "b");
    Expect(Box(c, panel), {15, 114, 370, 40}, "c");
    // 75 + 84 + 5 = 164, so the inner group's preferred height has reached the outer one within a
    // single rebuild.
    Expect(Box(d, panel), {10, 164, 380, 20}, "d");
    EXPECT_NEAR(outer->PreferredHeight(), 20 + 50 + 5 + 84 + 5 + 20 + 20, 0.01f);

    outer->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    Expect(Box(d, panel), {10, 20, 380, 20}, "reversed: the last child first");
}

TEST_F(LayoutTest, HorizontalGroupSharesRoomByMinimumPreferredAndFlexibleSizes) {
    RectTransform& row = Make("row", nullptr, {300, 100});
    auto* group = Add<HorizontalLayoutGroup>(row);
    group->SetSpacing(10);
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i)
        cells[i] = &Sized("cell", row, 20, 50, 0, true);

    // Forced expansion shares the 130 left over evenly.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 300 less three preferred widths of 50 and two gaps of 10 leaves 130, so each cell gets 50 +
    // 43.33.
    const float wide = 50 + 130.0f / 3;
    for (int i = 0; i < 3; ++i)
        Expect(Box(*cells[i], row), {i * (wide + 10), 0, wide, 100}, "expanded");

    // Too little room: sizes lerp from minimum to preferred.
    group->SetChildForceExpandWidth(false);
    row.SetSizeDelta({120, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The gaps leave 100 for a total minimum of 60 and a total preferred width of 150: (100 - 60)
    // / (150 - 60) of the way, so 20 + 13.33 = 33.33 each.
    const float squeezed = 20 + 30 * (40.0f / 90.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Box(*cells[i], row).width, squeezed, 0.01f);

    // Uncontrolled children keep their own width and are placed in their slot by the alignment.
    row.SetSizeDelta({300, 100});
    // The last rebuild wrote its squeezed widths into the cells; they have to be put back, since
    // uncontrolled cells keep what they have.
    for (RectTransform* cell : cells)
        cell->SetSizeDelta({40, 40});
    group->SetChildForceExpandWidth(true);
    group->SetChildControlWidth(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Cells and gaps take 3 * 40 + 2 * 10 = 140, and the other 160 widens each slot to 93.33. A 40
    // wide cell in the middle starts 26.67 into its slot; the height is still controlled, hence
    // 100.
    const float slot = 40 + (300 - 140) / 3.0f;
    for (int i = 0; i < 3; ++i)
        Expect(Box(*cells[i], row), {i * (slot + 10) + (slot - 40) / 2, 0, 40, 100}, "placed");
}

TEST_F(LayoutTest, ChildScaleCountsWhenAsked) {
    RectTransform& column = Make("column", nullptr, {100, 400});
    auto* group = Add<VerticalLayoutGroup>(column);
    group->SetChildForceExpandHeight(false);
    group->SetChildScaleHeight(true);
    RectTransform& big = Sized("big", column, 0, 50);
    big.SetLocalScale({1, 2, 1});
    RectTransform& next = Sized("next", column, 0, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Scaled by 2 on y, the first child takes 100 instead of 50, and the total is 100 + 50.
    EXPECT_NEAR(Box(next, column).y, 100, 0.01f);
    EXPECT_NEAR(group->PreferredHeight(), 150, 0.01f);
}

// Cells are counted from the frame's top left whatever the start corner, so one formula in the
// test turns them into boxes.
struct GridCase {
    const char* what;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int cells[5][2]; // column, row of each child
    friend void PrintTo(const GridCase& c, std::ostream* out) { *out << c.what; }
};

class GridPlacement : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridPlacement, CellsFillFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    RectTransform& frame = Make("grid", nullptr, {320, 400});
    auto* grid = Add<GridLayoutGroup>(frame);
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    // Set for all cases; the Flexible ones still get three to a row, since 3 * 100 + 2 * 10 is
    // exactly the 320 available.
    grid->SetConstraintCount(2);
    RectTransform* children[5];
    for (auto& child : children)
        child = &Make("cell", &frame, {7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    // A step is the cell plus its spacing, 110 across and 60 down. The 7x7 the children started
    // with must be gone.
    for (int i = 0; i < 5; ++i)
        Expect(Box(*children[i], frame), {c.cells[i][0] * 110.0f, c.cells[i][1] * 60.0f, 100, 50}, c.what);
}

using Corner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;
// From the right, the short second row also starts at the right, so column 0 stays empty there. In
// the last grid, five children in columns of two need three columns, each filled upwards, so the
// fifth sits alone in the bottom row.
INSTANTIATE_TEST_SUITE_P(Grids, GridPlacement,
                         ::testing::Values(GridCase{"rows of three",
                                                    Corner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    Constraint::Flexible,
                                                    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
                                           GridCase{"from the right",
                                                    Corner::UpperRight,
                                                    GridAxis::Horizontal,
                                                    Constraint::Flexible,
                                                    {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
                                           GridCase{"two columns",
                                                    Corner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    Constraint::FixedColumnCount,
                                                    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
                                           GridCase{"two rows up from the bottom, by columns",
                                                    Corner::LowerLeft,
                                                    GridAxis::Vertical,
                                                    Constraint::FixedRowCount,
                                                    {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}}));

TEST_F(LayoutTest, GridAsksForTheSpaceOfItsRowsAndColumns) {
    RectTransform& frame = Make("grid", nullptr, {320, 400});
    auto* grid = Add<GridLayoutGroup>(frame);
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    for (int i = 0; i < 5; ++i)
        Make("cell", &frame);
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    // Five children in two columns make three rows: 2 * 100 + 10 across, 3 * 50 + 2 * 10 down, and
    // 10 of padding each way.
    EXPECT_NEAR(grid->PreferredWidth(), 10 + 210, 0.01f);
    EXPECT_NEAR(grid->PreferredHeight(), 10 + 170, 0.01f);
}

TEST_F(LayoutTest, GridOfEmptyCellsPutsEveryChildAtTheStart) {
    RectTransform& frame = Make("grid", nullptr, {320, 400});
    auto* grid = Add<GridLayoutGroup>(frame);
    // How many cells fit in a column cannot be found by dividing by a size of 0; the last child
    // must still land at a finite place.
    grid->SetCellSize({0, 0});
    grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    RectTransform* last = nullptr;
    for (int i = 0; i < 3; ++i)
        last = &Make("cell", &frame);
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    Expect(Box(*last, frame), {0, 0, 0, 0}, "no room needed, none taken");
}

TEST_F(LayoutTest, RadialGroupSpreadsChildrenOnACircle) {
    RectTransform& wheel = Make("wheel", nullptr, {300, 300});
    auto* radial = Add<RadialLayoutGroup>(wheel);
    radial->SetDistance(100);
    radial->SetStartAngle(90);
    RectTransform* spokes[4];
    for (auto& spoke : spokes)
        spoke = &Make("spoke", &wheel, {20, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(wheel);
    // Four spokes stand 360 / 4 = 90 degrees apart, anticlockwise from 90, which is straight up;
    // offsets are from the centre with y up.
    const Vector2 full[4] = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(spokes[i]->AnchoredPosition(), full[i], "full turn, spoke " + std::to_string(i));
        EXPECT_EQ(spokes[i]->GetRect().Size(), Vector2(20, 20));
    }

    // Part of a turn puts a child on both ends.
    spokes[3]->GetGameObject()->SetActive(false);
    radial->SetMaxAngle(180);
    radial->SetStartAngle(0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(wheel);
    // Three visible spokes over 180 degrees have two gaps of 90, so the arc is divided by one less
    // than the count. In a full turn that would put the last spoke on the first, so there the
    // count itself divides.
    const Vector2 arc[3] = {{100, 0}, {0, 100}, {-100, 0}};
    for (int i = 0; i < 3; ++i)
        ExpectNear(spokes[i]->AnchoredPosition(), arc[i], "half turn, spoke " + std::to_string(i));
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheTextsPreferredSize) {
    RectTransform& label = Make("label", nullptr, {10, 10});
    auto* text = Add<StyledText>(label);
    text->SetFontSize(30);
    text->SetMargin({4, 2, 6, 8});
    text->SetText("Tap to play");
    auto* fitter = Add<ContentSizeFitter>(label);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // Measured apart from the label, with the same text and size, so the expected value does not
    // come from the component under test.
    const auto runs = RichText::Parse("Tap to play", TextStyle{false, 30, Color::white});
    const Vector2 measured = TextLayout::Measure(*Font::Default(), runs, 0);
    // The margins add 4 + 6 across and 2 + 8 down to the bare text.
    EXPECT_NEAR(label.GetRect().width, measured.x + 10, 0.01f);
    EXPECT_NEAR(label.GetRect().height, measured.y + 10, 0.01f);

    // A longer text resizes it at the next canvas update, with no rebuild asked for.
    const float before = label.GetRect().width;
    text->SetText("Tap anywhere to play");
    Frames(1);
    EXPECT_GT(label.GetRect().width, before + 50);
}

TEST_F(LayoutTest, FittedColumnGrowsWithAWrappedTextInside) {
    RectTransform& column = Make("column", nullptr, {300, 10});
    auto* group = Add<VerticalLayoutGroup>(column);
    group->SetPadding({10, 10, 10, 10});
    group->SetChildForceExpandHeight(false);
    // Only the height is fitted: the width stays 300, and the text has to wrap inside the 280 the
    // padding leaves.
    Add<ContentSizeFitter>(column)->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& label = Make("label", &column);
    auto* text = Add<StyledText>(label);
    text->SetFontSize(24);
    text->SetText("short");
    Frames(1);
    const float oneLine = column.GetRect().height;
    EXPECT_NEAR(oneLine, Font::Default()->LineHeight(24) + 20, 0.01f);

    text->SetText("a text long enough to need several lines in a column this narrow");
    Frames(1);
    // The height can only be right if the text was measured at its final width of 280, so widths
    // have to be settled before heights.
    EXPECT_NEAR(column.GetRect().height, text->GetPreferredValues(280).y + 20, 0.01f);
    EXPECT_GT(column.GetRect().height, Font::Default()->LineHeight(24) * 2.5f + 20);
    EXPECT_NEAR(label.GetRect().width, 280, 0.01f);
}

TEST_F(LayoutTest, ChildrenAddedHiddenOrIgnoredRelayOutAtTheNextUpdate) {
    RectTransform& column = Make("column", nullptr, {100, 400});
    auto* group = Add<VerticalLayoutGroup>(column);
    group->SetChildForceExpandHeight(false);
    RectTransform& first = Sized("first", column, 0, 30);
    RectTransform& second = Sized("second", column, 0, 30);
    Frames(1);
    EXPECT_NEAR(Box(second, column).y, 30, 0.01f);

    first.GetGameObject()->SetActive(false);
    Frames(1);
    EXPECT_NEAR(Box(second, column).y, 0, 0.01f) << "a hidden child leaves its place";

    first.GetGameObject()->SetActive(true);
    // Shown again and ignored before the next frame, so the place it leaves is due to the flag and
    // not to being hidden.
    first.GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);
    EXPECT_NEAR(Box(second, column).y, 0, 0.01f) << "an ignored child takes no place";

    // A child moved in through the plain transform, which no setter reports.
    GameObject* late = GameObject::Create("late", TypeOf<RectTransform>());
    late->AddComponent<LayoutElement>()->SetPreferredHeight(25);
    late->GetTransform().SetParent(&column, false);
    late->GetTransform().SetAsFirstSibling();
    Frames(1);
    // The newcomer, 25 high, is now first and the ignored child still takes nothing, so the second
    // one starts at 25.
    EXPECT_NEAR(Box(second, column).y, 25, 0.01f);
}

} // namespace
