// What a player sees of the game's feel, in the shipped game's pictures: a board that takes a clear
// share of the screen at play zoom, a landed trick's name and points, and walkers in the park.

#include "support/GameWindowFixture.h"

#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/StyledText.h"
#include "skatepark/scenery/AIPathFollower.h"
#include "skatepark/ui/PlayTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

class GameFeelRenderTest : public GameWindowFixture {
protected:
    // A game pixel (y up) where a world point is drawn.
    static Vector2 OnScreen(Vector3 world) {
        // The depth in z is dropped, so callers must pass points in front of the camera. The
        // result follows the camera as it is now, so compare it with a picture taken at the same
        // moment.
        const Vector3 point = Camera::Main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    static const StyledText& TextOf(std::string_view name) {
        // An object of that name without a StyledText is passed over and the search goes on.
        // Finding none throws, which fails the test with the name in the message.
        for (GameObject* object : GameObject::AllObjects(false))
            if (object->Name() == name)
                if (const auto* text = object->GetComponent<StyledText>()) return *text;
        throw std::runtime_error("no text " + std::string(name));
    }
};

// A lit surface keeps its colour's hue: the pixel points the way the albedo does, however bright.
bool SameHue(Color32 pixel, Color albedo) {
    // The cosine of the angle between the two colours ignores their lengths, so bytes and 0..1
    // values compare directly. For albedo (0.5, 0.25, 0.25), pixel (100, 50, 50) gives 1 and
    // passes; grey (200, 200, 200) gives about 0.94 and fails.
    const float r = pixel.r, g = pixel.g, b = pixel.b;
    const float length = std::sqrt(r * r + g * g + b * b);
    const float albedoLength = std::sqrt(albedo.r * albedo.r + albedo.g * albedo.g + albedo.b * albedo.b);
    // Near black, rounding to whole bytes swings the direction too much to judge. The same test
    // keeps zero lengths out of the division.
    if (length < 40.0f || albedoLength <= 0.0f) return false;
    return (r * albedo.r + g * albedo.g + b * albedo.b) / (length * albedoLength) > 0.995f;
}

// Edges are cut down to whole pixels and the far edge is left out: x from 10.7 to 16.7 reads
// columns 10 to 15.
int PixelsOfHue(const Picture& picture, const Rect& area, Color albedo) {
    int count = 0;
    for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
        for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
            count += SameHue(PixelAt(picture, {static_cast<float>(x), static_cast<float>(y)}), albedo);
    return count;
}

// The points may come in any order. For (300, 200) and (100, 240) with margin 12, the corner is
// (88, 188) and the size 224 by 64.
Rect Around(Vector2 a, Vector2 b, float margin) {
    const Vector2 low{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
    const Vector2 high{std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
    return {low, high - low};
}

} // namespace

TEST_F(GameFeelRenderTest, AtPlayZoomTheBoardSpansAFifthOfTheScreenAndIsDrawnInItsColours) {
    TapToPlay();
    Seconds(1.5); // zoomed in, the board in view and rolling
    const Picture picture = Capture();
    // The deck is reached by its place in the hierarchy, so reordering the board's children breaks
    // this test.
    const Transform& deck = *Controller().GetTransform().GetChild(0)->GetChild(0);
    // The ends are given in the deck's own space, so the distance on screen includes its scale,
    // its turn and the camera's perspective.
    const Vector2 nose = OnScreen(deck.TransformPoint({0.6f, 0.1f, 0.0f}));
    const Vector2 tail = OnScreen(deck.TransformPoint({-0.6f, 0.1f, 0.0f}));
    // The limit is 0.18 of the width, slightly under the fifth in the test's name.
    EXPECT_GT(Vector2::Distance(nose, tail), kShipped.width * 0.18f) << "nose to tail";
    const Color colour = deck.GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial()->MainColor();
    EXPECT_GT(PixelsOfHue(picture, Around(nose, tail, 12), colour), 1500) << "the deck is drawn there";
}

TEST_F(GameFeelRenderTest, ALandedTrickPopsUpItsNameAndPointsOverThePark) {
    TapToPlay();
    WaitForJump();
    // Copied before the jump, so the expected name stands even if the controller's sequence
    // changes afterwards.
    const std::string trick = Controller().generatedSequence.trickName;
    Jump(true);
    Seconds(0.3); // the pop's punch settles
    const Picture picture = Capture();
    EXPECT_EQ(TextOf("Landed Name").Text(), Skatepark::PlayTexts::TrickName(trick));
    EXPECT_EQ(TextOf("Landed Points").Text(), "+10");
    const Rect name = OnlyRectOf("Landed Name");
    EXPECT_GT(name.YMin(), kShipped.height * 0.6f) << "above the ramp";
    EXPECT_GT(PixelsNear(picture, name, Color32(255, 255, 255, 255), 24), 1500) << "the name in white";
    EXPECT_GT(PixelsNear(picture, OnlyRectOf("Landed Points"), Color32(Color(1.0f, 0.82f, 0.22f)), 30), 800)
        << "the points in gold";

    Seconds(1.2);
    // Some 1.5 seconds after the jump the alpha must be exactly zero, not just faint. The object
    // must still be found by name, since TextOf throws otherwise.
    EXPECT_EQ(CanvasGroup::AlphaAt(*TextOf("Landed Name").GetGameObject()), 0.0f) << "and it goes";
}

TEST_F(GameFeelRenderTest, WalkersWalkTheFirstParkInViewOfTheMenu) {
    WaitForMenu();
    Seconds(6.0); // a few have walked in
    const Picture picture = Capture();
    int seen = 0;
    for (auto* walker : GameObject::FindObjectsOfType<Skatepark::AIPathFollower>()) {
        const Transform& shirt = *walker->GetTransform().GetChild(1);
        const Vector2 at = OnScreen(shirt.Position());
        // The sample below reaches 3 pixels each way from the shirt, so a centre at least 4 pixels
        // inside keeps it within the picture.
        if (at.x < 4 || at.x > kShipped.width - 4 || at.y < 4 || at.y > kShipped.height - 4) continue;
        const Color colour = shirt.GetGameObject()->GetComponent<MeshRenderer>()->GetMaterial()->MainColor();
        // A walker adds one at most, when over 10 of its 36 sampled pixels have the shirt's hue;
        // one hidden behind scenery adds nothing.
        seen += PixelsOfHue(picture, Rect(at.x - 3, at.y - 3, 6, 6), colour) > 10;
    }
    EXPECT_GE(seen, 2) << "walkers drawn in their shirts' colours where they walk";
}
