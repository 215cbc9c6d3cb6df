/*
 * Checks that nested captures share one stream of lines, the outer keeping order and levels
 * throughout.
 */
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;

TEST(Log, CaptureSeesLinesInOrderWithLevels) {
    Context context;
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    Log::Info("first");
    Log::Error("second");
    {
        // "third" goes to both captures: the inner counts 1, the outer ends at 3.
        LogCapture inner;
        Log::Warning("third");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.IndexOf("third"), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "sec"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "second"));
}
