/*
 * Checks the Haptics functions, which pass calls to a service that can be exchanged. The headless
 * service records patterns in the order played, and Headless gives access to it, or null once
 * another kind of service is set. Each Context has its own service, so a replacement in one does
 * not reach another.
 */
#include "../support/EngineFixture.h"

#include "platform/haptics/Haptics.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {
class HapticsTest : public EngineFixture {};
} // namespace

TEST_F(HapticsTest, TheHeadlessServiceRecordsWhatWasPlayed) {
    HeadlessHaptics* headless = Haptics::Headless();
    ASSERT_NE(headless, nullptr);
    Haptics::Initialize();
    Haptics::Play(HapticPattern::Pop);
    // A pattern may be given by name, and it is recorded just like the enum value.
    Haptics::Play("nope");
    Haptics::Play("LightImpact");
    EXPECT_EQ(headless->InitializeCount(), 1);
    EXPECT_EQ(headless->Played(), (std::vector<HapticPattern>{HapticPattern::Pop, HapticPattern::Nope,
                                                              HapticPattern::LightImpact}));
    EXPECT_STREQ(HapticPatternName(HapticPattern::Nope), "nope");
    EXPECT_THROW(Haptics::Play("buzz"), std::invalid_argument);
    // The unknown name threw before anything was recorded.
    EXPECT_EQ(headless->Played().size(), 3u);
}

TEST_F(HapticsTest, AHostCanPutInAnotherService) {
    Haptics::Set(std::make_unique<SilentHaptics>());
    EXPECT_EQ(Haptics::Headless(), nullptr);
    Haptics::Play(HapticPattern::Success); // silently
    EXPECT_THROW(Haptics::Set(nullptr), std::invalid_argument);
    {
        Context fresh; // each context starts with its own recorder
        // The outer context still has the silent service, yet the new one has a headless recorder.
        ASSERT_NE(Haptics::Headless(), nullptr);
        EXPECT_TRUE(Haptics::Headless()->Played().empty());
    }
}
