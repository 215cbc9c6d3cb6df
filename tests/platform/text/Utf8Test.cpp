/*
 * Checks that encoding and decoding are inverse, that lengths and cuts count code points instead
 * of bytes, and that malformed input decodes to U+FFFD.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;

TEST(Utf8, RoundTripsEveryLength) {
    const std::u32string text = U"a\u00e9\u20ac\U0001F600";
    const std::string bytes = Utf8::Encode(text);
    EXPECT_EQ(bytes.size(), 1u + 2u + 3u + 4u);
    EXPECT_EQ(Utf8::Decode(bytes), text);
    EXPECT_EQ(Utf8::Length(bytes), 4u);
    // Dropping one code point removes all four bytes of the emoji, leaving 1 + 2 + 3 = 6.
    EXPECT_EQ(Utf8::DropLast(bytes), Utf8::Encode(U"a\u00e9\u20ac"));
    EXPECT_EQ(Utf8::Prefix(bytes, 2), Utf8::Encode(U"a\u00e9"));
    EXPECT_EQ(Utf8::DropLast(""), "");
}

TEST(Utf8, MalformedBytesReadAsReplacement) {
    // A lone continuation byte, a truncated sequence, an overlong '/' and an encoded surrogate.
    for (const std::string& bad : {std::string("\x80"), std::string("\xE2\x82"), std::string("\xC0\xAF"),
                                   std::string("\xED\xA0\x80")}) {
        const std::u32string decoded = Utf8::Decode(bad);
        // ASSERT stops here on empty output, because the next line reads decoded[0].
        ASSERT_FALSE(decoded.empty());
        EXPECT_EQ(decoded[0], U'\uFFFD') << "byte count " << bad.size();
    }
}
