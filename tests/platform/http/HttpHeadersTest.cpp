/*
 * Checks that header fields keep their order and repeats, that names match in any letter case, and
 * that lookup gives the first match or all of them.
 */
#include "platform/http/HttpHeaders.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;

TEST(HttpHeaders, KeepsOrderAndRepeatsAndMatchesNamesWithoutRegardToCase) {
    HttpHeaders headers;
    headers.Add("Set-Cookie", "a=1");
    headers.Add("Content-Type", "text/plain");
    headers.Add("set-cookie", "b=2");
    EXPECT_EQ(headers.Get("SET-COOKIE"), "a=1");
    EXPECT_EQ(headers.GetAll("Set-Cookie"), (std::vector<std::string>{"a=1", "b=2"}));

    // Set drops both cookies and leaves one field, which now comes after Content-Type.
    headers.Set("SET-cookie", "c=3");
    EXPECT_EQ(headers.GetAll("set-cookie"), (std::vector<std::string>{"c=3"}));
    ASSERT_EQ(headers.Size(), 2u);
    EXPECT_EQ(headers.Fields()[0].first, "Content-Type");

    headers.Remove("content-type");
    EXPECT_FALSE(headers.Contains("Content-Type"));
    EXPECT_TRUE(headers.Contains("Set-Cookie"));
}
