/*
 * Checks the points, widths and colours behind trails and lines without drawing them. A trail
 * samples its transform as frames run and drops points by age, so its tests alternate moves with
 * Frames. A line holds the points it is given, so its tests set values and read them straight
 * back.
 */
#include "../support/EngineFixture.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {
class StrokeTest : public EngineFixture {};
} // namespace

TEST_F(StrokeTest, ATrailRecordsWhereItWasAndForgetsOldPoints) {
    auto* trail = GameObject::Create("trail")->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.5f);
    Transform& transform = trail->GetTransform();
    for (int frame = 0; frame < 10; ++frame) {
        // A step of 1 is more than the 0.5 minimum distance, so each of the ten frames records a
        // point.
        transform.SetPosition({static_cast<float>(frame), 0, 0});
        Frames(1, 0.1f);
    }
    // Points live 0.5 s: the last five frames' positions remain, oldest first.
    ASSERT_EQ(trail->PositionCount(), 5);
    EXPECT_EQ(trail->Points().front().position, Vector3(5, 0, 0));
    EXPECT_EQ(trail->Points().back().position, Vector3(9, 0, 0));
    EXPECT_FLOAT_EQ(trail->PlaceOf(trail->Points().back()), 0.0f);
    // The place is age divided by trail time: the front point is four frames old, so 0.4 / 0.5 =
    // 0.8, and the newest is at 0.
    EXPECT_NEAR(trail->PlaceOf(trail->Points().front()), 0.8f, 1e-4f);

    // Standing still adds nothing; nor does moving less than the minimum distance.
    transform.SetPosition({9.2f, 0, 0});
    // The move from 9 to 9.2 is too short to record. Two more frames age the points at 5 and 6
    // out, which leaves 7, 8 and 9.
    Frames(2, 0.1f);
    EXPECT_EQ(trail->PositionCount(), 3);
    trail->SetEmitting(false);
    transform.SetPosition({20, 0, 0});
    Frames(1, 0.1f);
    EXPECT_EQ(trail->Points().back().position, Vector3(9, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(StrokeTest, WidthAndColourAlongTheBand) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetStartWidth(2);
    line->SetEndWidth(0);
    line->SetWidthMultiplier(0.5f);
    line->SetStartColor(Color::red);
    line->SetEndColor(Color::blue);
    // The width falls from 2 to 0 along the line, so it is 1.5 at a quarter, and the multiplier
    // halves that to 0.75.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 0.75f);
    // A place beyond the end is clamped to 1.
    EXPECT_FLOAT_EQ(line->WidthAt(2.0f), 0.0f);
    EXPECT_EQ(line->ColorAt(0.5f), Color(0.5f, 0, 0.5f, 1));
    // The curve replaces the start and end widths, but the multiplier still applies: 4 * 0.5 = 2.
    line->SetWidthCurve(AnimationCurve::Constant(0, 1, 4));
    Gradient gradient;
    // Colour and alpha have separate keys: green throughout, while alpha falls from 1 to 0 and is
    // 0.5 halfway.
    gradient.SetKeys({{Color::green, 0}, {Color::green, 1}}, {{1, 0}, {0, 1}});
    line->SetColorGradient(gradient);
    EXPECT_FLOAT_EQ(line->WidthAt(0.3f), 2.0f);
    EXPECT_EQ(line->ColorAt(0.5f), Color(0, 1, 0, 0.5f));
}

TEST_F(StrokeTest, LinePointsInTheirOwnSpace) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->GetTransform().SetPosition({10, 0, 0});
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 1, 0});
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW(line->SetPositionCount(-1), std::invalid_argument);
    // Lines start in world space, so the object's own position of 10 is not added.
    EXPECT_EQ(line->WorldPositions()[1], Vector3(0, 1, 0));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->WorldPositions()[1], Vector3(10, 1, 0));
    // Switching the space changes how a point is read, not the stored value.
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 1, 0));
}
