#include "platform/host/HeadlessHost.h"

#include "../support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Fernix::Platform;

namespace {

class HeadlessStats : public Testing::EngineFixture {
protected:
    void RunHost(bool stats) {
        HostOptions options;
        options.contentDir = std::string(FERNIX_TEST_DATA_DIR) + "/platform/content";
        options.frames = 5;
        options.stats = stats;
        HeadlessHost host(options);
        host.Start();
        host.RunToEnd();
    }
};

TEST_F(HeadlessStats, AskedForTheyAreOneLineAtQuitCountingEveryFrame) {
    RunHost(true);
    const int line = log.IndexOf("Headless stats: 5 frames, ");
    ASSERT_GE(line, 0);
    const std::string& text = log.Lines()[static_cast<std::size_t>(line)].text;
    for (const char* part : {"ms a frame on average", "at the 99th percentile", "at worst (frame ",
                             "from start-up to the first frame", "MB peak memory"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST_F(HeadlessStats, NotAskedForTheyAreNotLogged) {
    RunHost(false);
    EXPECT_EQ(log.IndexOf("stats:"), -1);
}

} // namespace
