/*
 * Asks Linux for its system name, memory and network state. The text files are read whole and
 * handed to parsers that search them line by line; a file that cannot be read becomes empty text,
 * which the parsers turn into an empty name or 0. Probe failures thus reach the caller as plain
 * values.
 */
#include "platform/device/SystemProbes.h"

#include "platform/files/Files.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <charconv>
#include <exception>

namespace Fernix::Platform {

namespace {

std::string ReadOrEmpty(const char* path) {
    try {
        return Files::ReadAllText(path);
    } catch (const std::exception&) {
        return {};
    }
}

// The rest of the line that starts with `key`, or nothing.
std::string_view ValueAfter(std::string_view text, std::string_view key) {
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a newline, so its end is capped at the text's size; start then
        // moves past the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.starts_with(key)) return line.substr(key.size());
        start = end + 1;
    }
    return {};
}

} // namespace

std::string ParseOsReleaseName(std::string_view osRelease) {
    std::string_view value = ValueAfter(osRelease, "PRETTY_NAME=");
    // Quotes are removed only as a matching pair. The size check keeps a lone quote from counting
    // as both its opening and its closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string ReadOperatingSystem() {
    utsname system{};
    uname(&system);
    const std::string kernel = std::string(system.sysname) + " " + system.release + " " + system.machine;
    std::string name = ParseOsReleaseName(ReadOrEmpty("/etc/os-release"));
    // The second file is tried when the first is unreadable or has no name; the kernel description
    // alone is the last resort.
    if (name.empty()) name = ParseOsReleaseName(ReadOrEmpty("/usr/lib/os-release"));
    return name.empty() ? kernel : name + ", " + kernel;
}

int ParseMemTotalMegabytes(std::string_view meminfo) {
    std::string_view value = ValueAfter(meminfo, "MemTotal:");
    // For a blank value find_first_not_of returns npos, which the minimum turns into removing
    // everything; from_chars then fails and the result is 0.
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    long long kilobytes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kilobytes);
    // The unit is required, so a number is never scaled wrongly: "16384256 kB" gives 16384256 /
    // 1024 = 16000, rounded down, and "16384256" alone gives 0.
    if (error != std::errc() || kilobytes <= 0 ||
        !std::string_view(end, value.data() + value.size()).starts_with(" kB"))
        return 0;
    return static_cast<int>(kilobytes / 1024);
}

int ReadMemoryMegabytes() {
    return ParseMemTotalMegabytes(ReadOrEmpty("/proc/meminfo"));
}

bool HasNetworkInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // The list has one entry per interface and address, and ifa_addr may be null, so it is tested
    // before its family is read.
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        const bool hasAddress = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                    entry->ifa_addr->sa_family == AF_INET6);
        found = up && !loopback && hasAddress;
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace Fernix::Platform
