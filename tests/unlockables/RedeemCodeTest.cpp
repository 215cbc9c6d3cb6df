// The redeem codes: the two configured words switch the debug mode, compared exactly.

#include "support/UnlockablesTest.h"

#include "core/settings/ApplicationData.h"
#include "platform/debugconsole/DebugConsole.h"
#include "unlockables/ApplicationUnlockablesData.h"

#include <optional>
#include <stdexcept>

using namespace Fernix;
using namespace Fernix::Testing;
using GameSettings::ApplicationData;
using Unlockables::UnlockablesManager;

namespace {

// The answer the callback heard, if it was called.
std::optional<bool> Redeem(const std::string& code) {
    // Stays empty if the callback is never called, and an empty answer equals neither true nor
    // false, so silence fails both kinds of row. The callback writes to this local by reference,
    // so it has to run before RedeemCode returns.
    std::optional<bool> answer;
    UnlockablesManager::RedeemCode(code, [&answer](bool recognised) { answer = recognised; });
    return answer;
}

} // namespace

TEST_F(UnlockablesTest, TheTwoCodesSwitchTheDebugModeAndEveryOtherTextIsRefused) {
    // The rows share one running application, so each starts from the mode the row before left.
    // "CLOSEDTOOLS" is tried while the mode is on and must leave it on; "OpenTools" is tried while
    // it is off.
    const struct {
        const char* code;
        bool recognised;
        bool debuggingAfter;
    } steps[] = {
        {"opentools", true, true},   {"CLOSEDTOOLS", false, true}, {"closedtools", true, false},
        {"OpenTools", false, false}, {" opentools", false, false}, {"", false, false},
        {"opentools", true, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Redeem(step.code), step.recognised) << '"' << step.code << '"';
        EXPECT_EQ(ApplicationData::DebuggingEnabled(), step.debuggingAfter) << '"' << step.code << '"';
        EXPECT_EQ(Platform::DebugConsoles::Instance() != nullptr, step.debuggingAfter)
            << '"' << step.code << '"';
    }
    EXPECT_TRUE(Platform::DebugConsoles::Instance()->IsVisible());

    // Quit comes before the second run opens the same data folder, from which the restart has to
    // bring the mode back.
    run.host->Quit();
    AppRun restart(data.Path(), FERNIX_UNLOCKABLES_TEST_CONTENT, &RegisterUnlockablesTestTypes);
    restart.StartAndReady();
    EXPECT_TRUE(ApplicationData::DebuggingEnabled()) << "the debug mode is saved";
    EXPECT_NE(Platform::DebugConsoles::Instance(), nullptr);
}

TEST_F(UnlockablesTest, TheCodesAreTheConfiguredOnes) {
    Unlockables::ApplicationUnlockablesData& settings = *Unlockables::ApplicationUnlockablesData::Data();
    EXPECT_EQ(settings.enableDebuggingCode, "opentools");
    EXPECT_EQ(settings.disableDebuggingCode, "closedtools");
    // The code is changed in the loaded settings while the application runs, so redeeming must
    // read it at each call.
    settings.enableDebuggingCode = "letmein";
    EXPECT_EQ(Redeem("opentools"), false);
    EXPECT_FALSE(ApplicationData::DebuggingEnabled());
    EXPECT_EQ(Redeem("letmein"), true);
    EXPECT_TRUE(ApplicationData::DebuggingEnabled());
}

// A null callback throws even with a valid code, and the mode stays off.
TEST_F(UnlockablesTest, RedeemingWithoutACallbackIsRefusedBeforeAnythingChanges) {
    EXPECT_THROW(UnlockablesManager::RedeemCode("opentools", nullptr), std::invalid_argument);
    EXPECT_FALSE(ApplicationData::DebuggingEnabled());
}
