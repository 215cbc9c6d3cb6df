/*
 * Checks the parsers for os-release and meminfo text against fixed samples, then compares the live
 * readings with what uname and sysconf report. Text without the wanted entry gives an empty name
 * or zero, not an error.
 */
#include "platform/device/SystemProbes.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

using namespace Fernix::Platform;

TEST(SystemProbes, OperatingSystemNameFromOsRelease) {
    // PRETTY_NAME is used even when NAME comes first, with double, single or no quotes. NAME alone
    // gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"ID=arch\nPRETTY_NAME=Arch Linux", "Arch Linux"},
        {"PRETTY_NAME='Fedora Linux 39'\n", "Fedora Linux 39"},
        {"NAME=Bare\n", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(ParseOsReleaseName(text), name) << text;

    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const std::string description = ReadOperatingSystem();
    EXPECT_NE(description.find(std::string(system.sysname) + " " + system.release), std::string::npos)
        << description;
}

TEST(SystemProbes, MemoryFromMeminfo) {
    // Kilobytes are divided by 1024 and rounded down: 16333700 / 1024 is about 15950.9, giving
    // 15950. A value that is not a number, or a unit other than kB, gives 0.
    const std::pair<const char*, int> cases[] = {
        {"MemTotal:       16333700 kB\nMemFree:         1000 kB\n", 15950},
        {"MemFree: 5 kB\nMemTotal: 2048 kB\n", 2},
        {"MemTotal: lots\n", 0},
        {"MemTotal: 2048 MB\n", 0},
        {"", 0},
    };
    for (const auto& [text, megabytes] : cases)
        EXPECT_EQ(ParseMemTotalMegabytes(text), megabytes) << text;

    // The kernel's total as the C library sees it.
    const long long physical =
        static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    // Rounding to whole megabytes may differ by one between the two sources.
    EXPECT_NEAR(ReadMemoryMegabytes(), physical, 1);
}
