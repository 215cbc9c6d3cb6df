#include "desktop/audio/AudioOutput.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (m_old.empty())
            unsetenv(m_name);
        else
            setenv(m_name, m_old.c_str(), 1);
    }

private:
    const char* m_name;
    std::string m_old;
};

class AudioOutputTest : public ::testing::Test {
protected:
    Context context;
    LogCapture log;
};

TEST_F(AudioOutputTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioOutput output([](float*, int, int) { FAIL() << "nothing should be mixed"; });
    EXPECT_FALSE(output.IsOpen());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("runs silent"));
    const AudioOutput::FrameLock nothingToHold(&output);
}

TEST_F(AudioOutputTest, TheMixerFillsWhatTheDeviceAsksFor) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::atomic<int> calls = 0;
    std::atomic<int> rate = 0;
    std::atomic<bool> wellFormed = true;
    AudioOutput output([&](float* stereo, int frames, int outputRate) {
        for (int i = 0; i < 2 * frames; ++i)
            wellFormed = wellFormed && stereo[i] == 0.0f;
        for (int i = 0; i < 2 * frames; ++i)
            stereo[i] = 3.0f; // out of range: the output clips it
        rate = outputRate;
        ++calls;
    });
    ASSERT_TRUE(output.IsOpen());
    for (int wait = 0; wait < 200 && calls == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(calls, 0);
    EXPECT_EQ(rate, output.SampleRate());
    EXPECT_TRUE(wellFormed);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
