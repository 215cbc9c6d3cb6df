#pragma once
// The game's command line: the host's options, plus the device options it hands to the platform.

#include "platform/host/HeadlessHost.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Skatepark {

struct CommandLine {
    bool headless = false;
    Fernix::Platform::HostOptions host;
    std::optional<std::string> script;
    // --autoplay [ACCURACY]: the bot plays, each swipe right with this probability (1 unless given).
    std::optional<float> autoplay;
    // --service-url URL: the web service to talk to in place of the embedded one.
    std::optional<std::string> serviceUrl;
};

// The text --help prints.
const char* Usage();
// Whether the arguments ask for the usage (--help or -h anywhere).
bool AsksForHelp(const std::vector<std::string>& arguments);

// Raises std::invalid_argument naming the bad option. Device options (--data-dir, --language) are
// applied to the current context's device settings as they are read, the service address to the
// web-service client's.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
// Raises std::invalid_argument unless the folder holds the game's content (its application settings).
void CheckContentFolder(const std::filesystem::path& folder);

} // namespace Skatepark
