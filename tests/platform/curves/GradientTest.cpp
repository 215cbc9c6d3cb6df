/*
 * Checks how a gradient samples colour and alpha, which have separate key lists and are looked up
 * independently. Both sampling modes run on the same three-colour gradient, so their tables can be
 * compared directly.
 */
#include "platform/curves/Gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Fernix::Platform::Color;
using Fernix::Platform::Gradient;
using Fernix::Platform::GradientAlphaKey;
using Fernix::Platform::GradientColorKey;
using Fernix::Platform::GradientMode;

namespace {

// Keys are written value first, then time, and the colours are deliberately out of order: sorted
// they are red at 0.2, green at 0.6 and blue at 1. Alpha rises from 0 at 0.2 to 1 at 0.8.
Gradient ThreeKeys(GradientMode mode) {
    Gradient gradient;
    gradient.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.2f}, {Color::green, 0.6f}}, {{0.0f, 0.2f}, {1.0f, 0.8f}});
    gradient.mode = mode;
    return gradient;
}

} // namespace

TEST(Gradient, DefaultIsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
    Gradient empty;
    // With both lists emptied, evaluation falls back to opaque white.
    empty.colorKeys.clear();
    empty.alphaKeys.clear();
    EXPECT_EQ(empty.Evaluate(0.3f), Color::white);
}

TEST(Gradient, BlendInterpolatesAndClampsOutsideTheKeys) {
    const Gradient gradient = ThreeKeys(GradientMode::Blend);
    struct Case {
        float time;
        Color expected;
    };
    // At 0.5 the colour is three quarters of the way from red to green, while alpha is (0.5 - 0.2)
    // / 0.6 = 0.5.
    const Case cases[] = {
        {0.0f, Color(1, 0, 0, 0)},          {0.2f, Color(1, 0, 0, 0)},    {0.4f, Color(0.5f, 0.5f, 0, 1 / 3.0f)},
        {0.5f, Color(0.25f, 0.75f, 0, 0.5f)}, {0.8f, Color(0, 0.5f, 0.5f, 1)}, {1.0f, Color(0, 0, 1, 1)},
        {2.0f, Color(0, 0, 1, 1)},          {-1.0f, Color(1, 0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << c.time;
}

TEST(Gradient, FixedTakesTheKeyAtOrAfterTheTime) {
    const Gradient gradient = ThreeKeys(GradientMode::Fixed);
    struct Case {
        float time;
        Color expected;
    };
    // A key's own time still belongs to it: 0.2 is red, and 0.21 already takes green and the alpha
    // key at 0.8. Past the last key its value holds.
    const Case cases[] = {
        {0.0f, Color(1, 0, 0, 0)}, {0.2f, Color(1, 0, 0, 0)},  {0.21f, Color(0, 1, 0, 1)}, {0.6f, Color(0, 1, 0, 1)},
        {0.7f, Color(0, 0, 1, 1)}, {0.81f, Color(0, 0, 1, 1)}, {5.0f, Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << c.time;
}

TEST(Gradient, SetKeysAcceptsAtMostEightOfEach) {
    Gradient gradient;
    const std::vector<GradientColorKey> nine(9, GradientColorKey{Color::red, 0.5f});
    EXPECT_THROW(gradient.SetKeys(nine, {}), std::invalid_argument);
    EXPECT_THROW(gradient.SetKeys({}, std::vector<GradientAlphaKey>(9)), std::invalid_argument);
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::white); // unchanged by the failed calls
    EXPECT_NO_THROW(gradient.SetKeys(std::vector<GradientColorKey>(8), std::vector<GradientAlphaKey>(8)));
}
