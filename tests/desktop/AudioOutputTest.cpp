/*
 * Checks the audio output with and without a device, by choosing SDL's audio driver through an
 * environment variable for the length of one test. Each test sets the variable, constructs the
 * output, then reads its state and the captured log.
 */
#include "desktop/audio/AudioOutput.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv.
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
    // Declared before the output, so the variable is set when the output is constructed and
    // restored only after its destruction.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioOutput output;
    output.Submit({}, 0.0);
    EXPECT_FALSE(output.IsOpen());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("runs silent"));
}

TEST_F(AudioOutputTest, ADeviceOpensWithItsRateAndNothingToSay) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    AudioOutput output;
    ASSERT_TRUE(output.IsOpen());
    EXPECT_GT(output.SampleRate(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
