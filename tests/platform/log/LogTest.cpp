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

TEST(Log, EveryEntryIsOneLineAndAnExcerptIsBounded) {
    Context context;
    Log::SetConsoleEnabled(false);
    LogCapture capture;
    const std::pair<const char*, const char*> folds[] = {
        {"one line", "one line"},
        {"first\nsecond", "first | second"},
        {"first;\n second \n\n third:\r\n", "first; | second | third:"},
        {"\ntabs\t kept", "tabs\t kept"},
    };
    for (const auto& [message, line] : folds) {
        Log::Error(message);
        EXPECT_EQ(capture.Lines().back().text, line);
    }
    EXPECT_EQ(Log::Excerpt("short"), "short");
    const std::string long_text = std::string(159, 'x') + "äbc";
    EXPECT_EQ(Log::Excerpt(long_text), std::string(159, 'x') + "… (163 bytes in all)")
        << "cut before a character that does not fit whole";
}
