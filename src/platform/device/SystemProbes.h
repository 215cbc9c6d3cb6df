#pragma once
// Internal: what the machine itself reports. The parsers are separate so that they can be tested
// on sample text.

#include <string>
#include <string_view>

namespace Fernix::Platform {

// The PRETTY_NAME of an os-release file, or empty.
std::string ParseOsReleaseName(std::string_view osRelease);
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64 x86_64"
std::string ReadOperatingSystem();

// MemTotal of /proc/meminfo in whole megabytes, or 0.
int ParseMemTotalMegabytes(std::string_view meminfo);
int ReadMemoryMegabytes();

// Whether some network interface other than loopback is up and has an address.
bool HasNetworkInterfaceUp();

} // namespace Fernix::Platform
