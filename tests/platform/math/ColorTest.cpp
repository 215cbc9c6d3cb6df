/*
 * Pins down colour parsing, formatting and conversion by comparing results with hand-computed
 * values. Text goes through TryParseHtml into floats and back through the ToHtml calls, while
 * Color32 covers the byte form and the HSV pair the hue form. Several cases differ only in
 * rounding or clamping, so small changes to either show up here.
 */
#include "platform/math/Color.h"
#include "platform/math/Color32.h"

#include <gtest/gtest.h>

#include <string>

using Fernix::Platform::Color;
using Fernix::Platform::Color32;

TEST(Color, TryParseHtmlReadsHexAndNames) {
    struct Case {
        std::string html;
        Color expected;
    };
    // Short forms double each digit, so the alpha digit 8 in #0F08 becomes 0x88, which is 136.
    // Names match in any letter case.
    const Case cases[] = {
        {"#FF0000", Color::red},
        {"#00ff0080", Color(0, 1, 0, 128 / 255.0f)},
        {"#F00", Color::red},
        {"#0F08", Color(0, 1, 0, 136 / 255.0f)},
        {"red", Color::red},
        {"WHITE", Color::white},
        // HTML yellow, not the engine's Color::yellow.
        {"yellow", Color(1, 1, 0, 1)},
        {"orange", Color(1, 165 / 255.0f, 0, 1)},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtml(c.html, parsed)) << c.html;
        EXPECT_EQ(parsed, c.expected) << c.html;
    }
}

TEST(Color, TryParseHtmlRejectsMalformedTextAndLeavesTheResult) {
    for (const char* bad : {"FF0000", "#GG0000", "#12345", "#", "", "notacolor", "#FF0000FF00"}) {
        // The result starts as blue so that a parser writing to it before failing is caught.
        Color result = Color::blue;
        EXPECT_FALSE(Color::TryParseHtml(bad, result)) << bad;
        EXPECT_EQ(result, Color::blue) << bad;
    }
}

TEST(Color, HtmlOutputRoundsLikeColor32) {
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHtmlRGB(), "FF8000");
    // 0.2 * 255 = 51 is hex 33 and 0.4 * 255 = 102 is 66; 1.5 and -1 clamp to FF and 00.
    EXPECT_EQ(Color(0.2f, 0.4f, 1.5f, -1).ToHtmlRGBA(), "3366FF00");
    Color back;
    ASSERT_TRUE(Color::TryParseHtml("#" + Color(0.2f, 0.4f, 0.6f, 0.8f).ToHtmlRGBA(), back));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, Color32ConversionRoundsHalfToEvenAndClamps) {
    const Color32 c = Color(0.5f, 1.2f, -0.1f, 1);
    EXPECT_EQ(c, Color32(128, 255, 0, 255)); // 127.5 rounds to the even 128
    EXPECT_EQ(static_cast<Color>(Color32(51, 0, 255, 255)), Color(0.2f, 0, 1, 1));
    // Byte interpolation drops the fraction, 127.5 giving 127, whereas the conversion from Color
    // above rounds it to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {10, 10, 10, 10}, 5.0f), Color32(10, 10, 10, 10));
}

TEST(Color, HsvRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {Color::red, 0, 1, 1},
        {Color::green, 1 / 3.0f, 1, 1},
        {Color::blue, 2 / 3.0f, 1, 1},
        {Color(1, 0, 1, 1), 5 / 6.0f, 1, 1},
        {Color(0.5f, 0.25f, 0.25f, 1), 0, 0.5f, 0.5f},
        {Color::gray, 0, 0, 0.5f},
        {Color::black, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes an output left unwritten fail even where the expected value is 0.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    // Hue wraps around the circle: 1 is red again, and -0.5 is the same as 0.5, cyan.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red);
    EXPECT_EQ(Color::HSVToRGB(-0.5f, 1, 1), Color::cyan);
    // The last argument decides whether a value above 1 is kept: false clamps 2 down to white,
    // true keeps it.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white);
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2, 1));
}

TEST(Color, ArithmeticLerpAndText) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2), Color(2, 2, 2, 2));
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_NEAR(Color::yellow.g, 235 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Color::white.Grayscale(), 1.0f);
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}
