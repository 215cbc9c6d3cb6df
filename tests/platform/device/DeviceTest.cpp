/*
 * Exercises the static Device functions, which answer from the machine and environment unless the
 * settings of the current Context override them. The fixture gives each test its own Context, an
 * environment that is restored afterwards and a temporary folder. Tests change settings directly
 * or through ApplyOption, then read the result back through Device. The address tests either
 * record what would be opened or run a small script found through PATH.
 */
#include "platform/device/Device.h"
#include "platform/context/Context.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include "../files/TempFolder.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <regex>
#include <thread>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::ScopedEnvironment;
using Fernix::Platform::Testing::TempFolder;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() { Log::SetConsoleEnabled(false); }

    Context m_context;
    ScopedEnvironment m_environment;
    TempFolder m_folder;
};

} // namespace

TEST_F(DeviceTest, DataPathFollowsXdgAndTheApplicationNames) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. A relative, empty or missing value
    // falls back to .local/share under HOME, so "relative/ignored" gives
    // /home/player/.local/share/Fernix/Skatepark.
    const Case cases[] = {
        {"/srv/data", "/srv/data/Fernix/Skatepark"},
        {"relative/ignored", "/home/player/.local/share/Fernix/Skatepark"},
        {"", "/home/player/.local/share/Fernix/Skatepark"},
        {std::nullopt, "/home/player/.local/share/Fernix/Skatepark"},
    };
    m_environment.Set("HOME", "/home/player");
    for (const Case& c : cases) {
        m_environment.Set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Device::PersistentDataPath(), c.expected);
    }
    Device::Settings().companyName = "Studio";
    Device::Settings().productName = "Halfpipe";
    EXPECT_EQ(Device::PersistentDataPath(), "/home/player/.local/share/Studio/Halfpipe");
    // An explicit data path is used as it stands: neither the company nor the product name is
    // appended.
    Device::Settings().dataPath = "/tmp/given";
    EXPECT_EQ(Device::PersistentDataPath(), "/tmp/given");
}

TEST_F(DeviceTest, OverridesReplaceWhatTheMachineReports) {
    // The values are read once before they are overridden, so a Device that cached its first
    // answer would fail the checks below.
    DeviceSettings& settings = Device::Settings();
    EXPECT_EQ(Device::PackageIdentifier(), "com.fernix.skatepark");
    m_environment.Set("LANGUAGE", "fr_FR");
    EXPECT_EQ(Device::Language(), SystemLanguage::French);
    EXPECT_GT(Device::SystemMemoryMegabytes(), 0);
    EXPECT_FALSE(Device::OperatingSystem().empty());

    settings.language = SystemLanguage::Japanese;
    settings.memoryMegabytes = 3072;
    settings.operatingSystem = "Android OS 13 / API-33";
    settings.uniqueIdentifier = "fixed-id";
    settings.reachability = InternetReachability::NotReachable;
    EXPECT_EQ(Device::Language(), SystemLanguage::Japanese);
    EXPECT_EQ(Device::SystemMemoryMegabytes(), 3072);
    EXPECT_EQ(Device::OperatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(Device::UniqueIdentifier(), "fixed-id");
    EXPECT_EQ(Device::Reachability(), InternetReachability::NotReachable);
}

TEST_F(DeviceTest, HostOptionsSetTheDataFolderAndTheLanguage) {
    EXPECT_TRUE(Device::ApplyOption("--data-dir", "/tmp/run-1"));
    EXPECT_TRUE(Device::ApplyOption("--language", "ChineseTraditional"));
    // False means that the option is not one of Device's. A known option with a bad value throws
    // instead.
    EXPECT_FALSE(Device::ApplyOption("--headless", ""));
    EXPECT_EQ(Device::PersistentDataPath(), "/tmp/run-1");
    EXPECT_EQ(Device::Language(), SystemLanguage::ChineseTraditional);
    EXPECT_THROW(Device::ApplyOption("--language", "Frenchy"), std::invalid_argument);
    EXPECT_THROW(Device::ApplyOption("--data-dir", ""), std::invalid_argument);
    // The refused "Frenchy" must leave the language set earlier in place.
    EXPECT_EQ(Device::Language(), SystemLanguage::ChineseTraditional);
}

TEST_F(DeviceTest, ALanguageNameMayBeTypedInAnyCase) {
    // ApplyOption ignores case, while ParseSystemLanguage itself refuses "english". The spelling
    // "Hugarian" is accepted as another name for Hungarian.
    const std::pair<const char*, SystemLanguage> names[] = {
        {"french", SystemLanguage::French}, {"GERMAN", SystemLanguage::German},
        {"chinesesimplified", SystemLanguage::ChineseSimplified}, {"Hugarian", SystemLanguage::Hungarian}};
    for (const auto& [name, language] : names) {
        EXPECT_TRUE(Device::ApplyOption("--language", name));
        EXPECT_EQ(Device::Language(), language) << name;
    }
}

TEST_F(DeviceTest, UniqueIdentifierIsStableAndSettingsBelongToTheContext) {
    // Anything stored under the data path now lands in the temporary folder.
    Device::Settings().dataPath = m_folder.Path().string();
    const std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    {
        // The newest Context becomes current while it lives and starts with default settings. When
        // the block ends the outer one is current again, with its data path intact.
        Context fresh;
        EXPECT_FALSE(Device::Settings().dataPath.has_value());
        EXPECT_EQ(Device::ProductName(), "Skatepark");
    }
    EXPECT_EQ(Device::Settings().dataPath, m_folder.Path().string());
}

TEST_F(DeviceTest, HeadlessRecordsOpenedAddressesAndBadAddressesAreRefused) {
    // With recording on, OpenUrl stores the address and reports success, so no opener is needed
    // for the market address.
    Device::Settings().recordOpenedUrls = true;
    EXPECT_TRUE(Device::OpenUrl("market://details?id=com.fernix.skatepark"));
    EXPECT_EQ(Device::OpenedUrls(), (std::vector<std::string>{"market://details?id=com.fernix.skatepark"}));
    EXPECT_THROW(Device::OpenUrl(""), std::invalid_argument);
    // An address with a leading dash would reach the opener as an option, so it is refused.
    EXPECT_THROW(Device::OpenUrl("--help"), std::invalid_argument);
    // Refused addresses are not recorded: the list still holds just the first one.
    EXPECT_EQ(Device::OpenedUrls().size(), 1u);
}

TEST_F(DeviceTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in opener on PATH that writes down the arguments it was given.
    const auto script = m_folder / "xdg-open";
    const auto record = m_folder / "arguments";
    // The script writes the argument count and the first argument to a .part file, then renames
    // it. The rename makes the record appear complete, so the polling loop below cannot read a
    // half-written one.
    Files::WriteAllText(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$OPENER_RECORD.part\"\n"
                                "mv \"$OPENER_RECORD.part\" \"$OPENER_RECORD\"\n");
    // The script can be started by name only if it has execute permission.
    chmod(script.c_str(), 0755);
    // The temporary folder comes first so that its xdg-open wins over an installed one. The system
    // folders stay on the path because the script needs mv.
    m_environment.Set("PATH", m_folder.Path().string() + ":/usr/bin:/bin");
    m_environment.Set("OPENER_RECORD", record.string());
    m_environment.Set("HOME", m_folder.Path().string());

    // The space, ampersand, quotes, semicolon and $(...) would each be split or run if a shell saw
    // this address.
    const std::string url = "https://example.org/a b?x=1&y='2';touch pwned;$(touch pwned2)";
    ASSERT_TRUE(Device::OpenUrl(url));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener runs as a separate process and may still be at work when OpenUrl returns, so its
    // record is awaited for up to ten seconds.
    while (!Files::FileExists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(Files::FileExists(record));
    // The count of 1 proves that the address was not split, and the second line that no character
    // was changed.
    EXPECT_EQ(Files::ReadAllText(record), "1\n" + url + "\n");
    EXPECT_FALSE(Files::FileExists(m_folder / "pwned"));
    EXPECT_FALSE(Files::FileExists("pwned2"));
}

TEST_F(DeviceTest, MissingOpenerIsReportedNotFatal) {
    LogCapture capture;
    // The folder is empty, so no xdg-open can be found on this PATH.
    m_environment.Set("PATH", m_folder.Path().string());
    EXPECT_FALSE(Device::OpenUrl("https://example.org/"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot open https://example.org/"));
}
