/*
 * Checks how rectangles are placed from anchors, pivot, size and anchored position, and how they
 * follow changes of parent, canvas scale and screen size. Most tests put a child under a centred
 * 400x200 parent, whose edges lie at -200, 200, -100 and 100 around its middle, and compare the
 * results with positions worked out by hand. The last ones take the same rules through prefab
 * copies and through a JSON document loaded from disk.
 */
#include "UiFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"

#include <filesystem>
#include <fstream>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::UiFixture;

namespace {

class RectTransformTest : public UiFixture {
protected:
    // A 400x200 parent centred on the canvas.
    RectTransform& Parent() { return Make("parent", nullptr, {400, 200}); }
};

// One setup and its results: `rect` is measured from the child's own pivot, while `local` is where
// that pivot lies from the middle of the parent.
struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect rect;
    Vector2 local;
    // GoogleTest finds this function by argument lookup and prints the setup's name instead of the
    // bytes of the struct.
    friend void PrintTo(const RectCase& c, std::ostream* out) { *out << c.what; }
};

class RectMaths : public RectTransformTest, public ::testing::WithParamInterface<RectCase> {};

// Reading the anchored position back at the end makes sure that deriving the local position has
// not altered the value that was set.
TEST_P(RectMaths, RectAndLocalPositionFollowAnchorsAndPivot) {
    const RectCase& c = GetParam();
    RectTransform& child = Make("child", &Parent());
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child.GetRect(), c.rect) << c.what;
    EXPECT_EQ(Vector2(child.LocalPosition().x, child.LocalPosition().y), c.local) << c.what;
    EXPECT_EQ(child.AnchoredPosition(), c.anchored) << c.what;
}

// In "top strip" the anchors span the parent's width, so the width is 400 - 40 = 360, while the
// height is the plain 60. The pivot on the top edge makes the rectangle run from -60 to 0, and its
// local y is 100 - 10 = 90. In "middle half" the anchors lie at 100 and 300 across the parent,
// which gives a width of 200 starting at -200 + 100 = -100.
INSTANTIATE_TEST_SUITE_P(
    Setups, RectMaths,
    ::testing::Values(
        RectCase{"centred",
                 {.5f, .5f},
                 {.5f, .5f},
                 {.5f, .5f},
                 {10, 20},
                 {100, 50},
                 {-50, -25, 100, 50},
                 {10, 20}},
        RectCase{"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
        RectCase{"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {0, 0, 50, 50}, {-195, -95}},
        RectCase{"top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}, {-30, -20, 30, 20}, {195, 95}},
        RectCase{"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-40, 60}, {-180, -60, 360, 60}, {0, 90}},
        RectCase{
            "middle half", {.25f, 0}, {.75f, 1}, {0, .5f}, {0, 0}, {0, 0}, {0, -100, 200, 200}, {-100, 0}}));

// A size 20 by 40 smaller than the anchors, with a centred pivot, leaves 10 and 20 on either side.
// Setting one offset must leave the other corner in place: the width ends as 400 - 30 - 10 and the
// height as 200 - 0 - 60.
TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform& child = Make("child", &Parent(), {-20, -40}, {0, 0}, {0, 0}, {1, 1});
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-10, -20));
    child.SetOffsetMin({30, 0});
    child.SetOffsetMax({-10, -60});
    EXPECT_EQ(child.GetRect().Size(), Vector2(400 - 40, 200 - 60));
    EXPECT_EQ(child.OffsetMin(), Vector2(30, 0));
    EXPECT_EQ(child.OffsetMax(), Vector2(-10, -60));
}

TEST_F(RectTransformTest, WorldCornersAreScreenPixelsUnderAScaledCanvas) {
    // Twice the reference size of 720x1280 in both directions, so the canvas scales by 2 and its
    // own rectangle stays as it was.
    Screen::SetSize(1440, 2560);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(CanvasRect().GetRect().Size(), Vector2(720, 1280)) << "the canvas keeps its reference size";
    RectTransform& box = Make("box", nullptr, {100, 50}, {10, 20}, {0, 0}, {0, 0});
    // With the pivot in the bottom-left corner the anchored position is that corner, at (10, 20) *
    // 2 = (20, 40). The size doubles to 200x100, and the corners run bottom-left, top-left,
    // top-right, bottom-right.
    box.SetPivot({0, 0});
    const auto corners = box.WorldCorners();
    EXPECT_EQ(corners[0], Vector3(20, 40, 0));
    EXPECT_EQ(corners[1], Vector3(20, 140, 0));
    EXPECT_EQ(corners[2], Vector3(220, 140, 0));
    EXPECT_EQ(corners[3], Vector3(220, 40, 0));
}

// The stretched child keeps its difference to the parent, 600 - 20 by 300 - 20. The other one
// keeps its size and its distance from the top-right corner: its middle is 5 in from there and
// half its size is 5, so the two corners coincide.
TEST_F(RectTransformTest, ChildrenFollowTheirParentsSize) {
    RectTransform& parent = Parent();
    RectTransform& stretched = Make("stretched", &parent, {-20, -20}, {}, {0, 0}, {1, 1});
    RectTransform& corner = Make("corner", &parent, {10, 10}, {-5, -5}, {1, 1}, {1, 1});
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(stretched.GetRect().Size(), Vector2(580, 280));
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-5, -5))
        << "the anchored position is what a rectangle keeps";
    const auto parentCorners = parent.WorldCorners();
    const auto childCorners = corner.WorldCorners();
    EXPECT_EQ(childCorners[2], parentCorners[2] + Vector3(-5 + 5, -5 + 5, 0))
        << "centre pivot: half its size back in";
}

TEST_F(RectTransformTest, PlacementThroughThePlainTransformBecomesTheAnchoredPosition) {
    RectTransform& parent = Parent();
    // The child is anchored to the parent's bottom-left corner, so a local position of zero, the
    // parent's middle, lies (200, 100) away from its anchor. Moving it onto that corner in world
    // space brings the anchored position back to zero.
    RectTransform& child = Make("child", &parent, {10, 10}, {}, {0, 0}, {0, 0});
    child.SetLocalPosition({0, 0, 3});
    EXPECT_EQ(child.AnchoredPosition(), Vector2(200, 100)) << "the centre of a parent anchored at its corner";
    EXPECT_FLOAT_EQ(child.AnchoredPosition3D().z, 3.0f);
    child.SetPosition(parent.Position() + Vector3(-200, -100, 0));
    EXPECT_EQ(child.AnchoredPosition(), Vector2::zero);
}

TEST_F(RectTransformTest, SizingFromTheCurrentAnchorsAndFromAParentEdge) {
    RectTransform& parent = Parent();
    RectTransform& child = Make("child", &parent, {0, 0}, {}, {0, 0}, {1, 1});
    // The anchors stay stretched over 400, so a width of 150 has to be stored as a size difference
    // of 150 - 400 = -250.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_FLOAT_EQ(child.GetRect().width, 150);
    EXPECT_FLOAT_EQ(child.SizeDelta().x, -250);

    struct EdgeCase {
        RectTransform::Edge edge;
        int corner;       // a corner of the child on the edge
        Vector3 expected; // where that corner lands, from the parent's same corner
    };
    // A new child is made for each edge, so that anchors changed by one case cannot affect the
    // next. An inset points into the parent, which makes it negative from the right and top edges.
    for (const EdgeCase c : {EdgeCase{RectTransform::Edge::Left, 0, {10, 0, 0}},
                             EdgeCase{RectTransform::Edge::Right, 3, {-10, 0, 0}},
                             EdgeCase{RectTransform::Edge::Top, 1, {0, -10, 0}},
                             EdgeCase{RectTransform::Edge::Bottom, 0, {0, 10, 0}}}) {
        RectTransform& edged = Make("edged", &parent, {0, 0}, {}, {0, 0}, {1, 1});
        edged.SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const bool vertical = c.edge == RectTransform::Edge::Top || c.edge == RectTransform::Edge::Bottom;
        EXPECT_FLOAT_EQ(vertical ? edged.GetRect().height : edged.GetRect().width, 50)
            << static_cast<int>(c.edge);
        const Vector3 offset = edged.WorldCorners()[static_cast<std::size_t>(c.corner)] -
                               parent.WorldCorners()[static_cast<std::size_t>(c.corner)];
        // Only the axis of the edge is compared, because the call leaves the other one to the
        // stretched anchors.
        EXPECT_FLOAT_EQ(vertical ? offset.y : offset.x, vertical ? c.expected.y : c.expected.x)
            << static_cast<int>(c.edge);
    }
}

TEST_F(RectTransformTest, CopiesKeepTheirAnchoredPlaceUnderANewParent) {
    GameObject* prefab = GameObject::CreateDetached("prefab", TypeOf<RectTransform>());
    prefab->MakeFreeStanding();
    auto& prefabRect = static_cast<RectTransform&>(prefab->GetTransform());
    // The prefab's root is stretched with no size difference, so a copy takes the size of its new
    // parent. The badge's top-right pivot then lies 4 in and 4 down from that parent's corner,
    // whatever size the prefab had while it was detached.
    prefabRect.SetAnchorMin({0, 0});
    prefabRect.SetAnchorMax({1, 1});
    prefabRect.SetSizeDelta({0, 0});
    GameObject* badge = GameObject::CreateDetached("badge", TypeOf<RectTransform>());
    auto& badgeRect = static_cast<RectTransform&>(badge->GetTransform());
    badgeRect.SetParent(&prefabRect, false);
    badgeRect.SetAnchorMin({1, 1});
    badgeRect.SetAnchorMax({1, 1});
    badgeRect.SetPivot({1, 1});
    badgeRect.SetSizeDelta({20, 20});
    badgeRect.SetAnchoredPosition({-4, -4});

    RectTransform& parent = Parent();
    GameObject* copy = GameObject::Instantiate(*prefab, &parent);
    auto& copiedBadge = static_cast<RectTransform&>(*copy->GetTransform().GetChild(0));
    EXPECT_EQ(copiedBadge.AnchoredPosition(), Vector2(-4, -4));
    EXPECT_EQ(copiedBadge.WorldCorners()[2], parent.WorldCorners()[2] - Vector3(4, 4, 0));
}

TEST_F(RectTransformTest, ContentDocumentsSetRectangleFields) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fernix-ui-content";
    std::filesystem::create_directories(folder / "templates");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the load below reads it.
    std::ofstream(folder / "templates" / "Panel.json") << R"({"root": {
        "name": "Panel",
        "transform": {"type": "RectTransform", "fields": {
            "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 1},
            "sizeDelta": {"x": -20, "y": 80}, "anchoredPosition": {"x": 0, "y": -10}}},
        "components": [{"type": "Image", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "type": "Filled", "fillAmount": 0.5}}]}})";
    Resources::SetRoot(folder);
    // The document names its types as strings, so the UI types are registered before it is loaded.
    RegisterUiTypes();
    auto* prefab = dynamic_cast<GameObject*>(Resources::LoadOrThrow("templates/Panel", TypeOf<GameObject>()));
    ASSERT_NE(prefab, nullptr);
    GameObject* panel = GameObject::Instantiate(*prefab, &CanvasRect());
    auto& rect = static_cast<RectTransform&>(panel->GetTransform());
    // Stretched across the 720 wide canvas with a difference of -20, the panel is 700 wide. Its
    // top edge lies 10 below 1280, which gives the 1270 checked next.
    EXPECT_EQ(rect.GetRect().Size(), Vector2(700, 80));
    EXPECT_EQ(rect.WorldCorners()[1], Vector3(10, 1270, 0)) << "top-left corner, 10 in and 10 down";
    const Image* image = panel->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The document's "type" field ends up as the image's mode.
    EXPECT_EQ(image->GetMode(), Image::Mode::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_EQ(image->GetColor(), Color::red);
    std::filesystem::remove_all(folder);
}

} // namespace
