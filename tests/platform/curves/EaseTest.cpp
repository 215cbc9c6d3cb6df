/*
 * Checks the easing functions in three ways: the end values of every listed ease, hand-worked
 * points on single curves, and the symmetries that tie the In, Out and InOut forms together. The
 * last tests cover the optional shape parameters and the conversion between eases and names.
 * AllEases feeds the checks that must hold for the whole range.
 */
#include "platform/curves/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using Fernix::Platform::Ease;
using Fernix::Platform::ParseEase;
using Fernix::Platform::TryParseEase;

namespace {

// Walks the numeric values, so it relies on the enum running without gaps from Linear to
// InOutBounce. An ease added after InOutBounce would not be covered until the upper bound is
// moved.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutBounce); ++value)
        eases.push_back(static_cast<Ease>(value));
    return eases;
}

} // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneContinuously) {
    for (const Ease ease : AllEases()) {
        const std::string name(ToString(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << name;
        // The formulas themselves must reach the ends, not only the exact-end shortcut.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f) << name;
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << name;
    }
}

TEST(Ease, KnownMidpointValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const float pi = 3.14159265f;
    // The points are chosen for easy results or to land in a particular branch. InCirc at 0.6 is 1
    // - sqrt(1 - 0.36) = 0.2. OutBounce at 0.25 lies before 1/2.75, on the first arc, while 0.5
    // lies on the second, hence the shift by 1.5/2.75 and the added 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.25f, 7.5625f * 0.0625f},
        {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Ease::OutElastic, 0.075f, 1.70158f * std::pow(2.0f, -0.75f) *
                                           std::sin((0.075f - 0.3f / (2 * pi) * std::asin(1 / 1.70158f)) * 2 * pi / 0.3f) +
                                       1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    // Each row holds the In, Out and InOut forms in that order, which the structured binding below
    // depends on. Linear and the elastic eases have no row.
    const Ease pairs[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& [in, out, inOut] : pairs) {
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << ToString(out) << " at " << t;
            // Point symmetry about (0.5, 0.5): InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75,
            // which add up to 1.
            EXPECT_NEAR(Evaluate(inOut, t) + Evaluate(inOut, 1.0f - t), 1.0f, 1e-5f) << ToString(inOut) << t;
        }
        // The first half is the in ease at double speed (back's in-out overshoots 1.525 times more).
        const float halfIn = Evaluate(in, 0.5f, Fernix::Platform::kDefaultEaseOvershoot * 1.525f) * 0.5f;
        // InQuad is 0.25 at its midpoint, and half of that is 0.125, the value of InOutQuad at
        // 0.25. The enlarged overshoot is passed for every row, so the check also relies on the
        // eases other than InBack ignoring it.
        EXPECT_NEAR(Evaluate(inOut, 0.25f), halfIn, 1e-5f) << ToString(inOut);
    }
}

TEST(Ease, OvershootAmplitudeAndPeriodParameters) {
    // The back formula is t^2 * ((s + 1) * t - s), so an overshoot s of 0 leaves plain t^3.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.4f, 0.0f), Evaluate(Ease::InCubic, 0.4f), 1e-6f);
    // A larger overshoot dips further below zero: at 0.3 it is about -0.16 with 3 and about -0.08
    // with the default.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f, 3.0f), Evaluate(Ease::InBack, 0.3f));
    // Amplitudes below 1 act as 1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, 0.2f, 0.5f), Evaluate(Ease::OutElastic, 0.2f, 1.0f));
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.15f, 1.0f, 0.3f), Evaluate(Ease::OutElastic, 0.15f, 1.0f, 0.6f));
    // Period 0 is the default 0.3.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InElastic, 0.7f, 1.0f, 0.0f), Evaluate(Ease::InElastic, 0.7f, 1.0f, 0.3f));
}

TEST(Ease, NamesRoundTripAndUnknownNamesFailClearly) {
    for (const Ease ease : AllEases()) EXPECT_EQ(ParseEase(ToString(ease)), ease);
    // Parsing ignores case.
    EXPECT_EQ(ParseEase("outquad"), Ease::OutQuad);
    EXPECT_EQ(ToString(Ease::InOutBounce), "InOutBounce");
    // The text starts with the valid name OutQuad, so a prefix match would wrongly accept it.
    EXPECT_FALSE(TryParseEase("OutQuadratic").has_value());
    EXPECT_FALSE(TryParseEase("").has_value());
    try {
        ParseEase("Wobble");
        // Without this line a ParseEase that returned normally would let the test pass.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Wobble"), std::string::npos) << error.what();
    }
    // A value outside the enum still gets a printable name, while evaluating it throws.
    EXPECT_EQ(ToString(static_cast<Ease>(999)), "Unknown");
    EXPECT_THROW(Evaluate(static_cast<Ease>(999), 0.5f), std::invalid_argument);
}
