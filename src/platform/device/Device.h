#pragma once
// What the application knows about itself and the machine it runs on. Every value the machine
// reports can be replaced through the settings: by the host's options (--data-dir, --language),
// in headless runs and in tests.

#include "platform/device/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

// The numbers are the engine's.
enum class InternetReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

struct DeviceSettings {
    // Set by the host from the content.
    std::string productName = "Skatepark";
    std::string companyName = "Fernix";
    std::string packageIdentifier = "com.fernix.skatepark";

    // Each of these, when set, replaces what the machine reports.
    std::optional<std::string> dataPath;
    std::optional<SystemLanguage> language;
    std::optional<std::string> operatingSystem;
    std::optional<int> memoryMegabytes;
    std::optional<std::string> uniqueIdentifier;
    std::optional<InternetReachability> reachability;
    // Headless: opening an address records it instead of starting a program.
    bool recordOpenedUrls = false;
};

class Device {
public:
    // The current context's settings, to change in place.
    static DeviceSettings& Settings();
    // The host's command-line options "--data-dir PATH" and "--language NAME" (a language name
    // such as "French"). Returns false for any other option, which the host handles itself;
    // raises std::invalid_argument for an empty path or an unknown language.
    static bool ApplyOption(std::string_view option, std::string_view value);

    // $XDG_DATA_HOME (or ~/.local/share) + "/" + company + "/" + product. Not created here.
    static std::string PersistentDataPath();
    static const std::string& ProductName();
    static const std::string& PackageIdentifier();
    static SystemLanguage Language();
    static std::string OperatingSystem();
    // Installed memory; 0 when unknown.
    static int SystemMemoryMegabytes();
    // The same in every run of this product on this machine.
    static std::string UniqueIdentifier();
    static InternetReachability Reachability();

    // Starts the desktop's handler for the address; false when it could not be started.
    // Raises std::invalid_argument for an empty address or one that would read as an option.
    static bool OpenUrl(const std::string& url);
    // The addresses recorded while recordOpenedUrls is set.
    static const std::vector<std::string>& OpenedUrls();
};

} // namespace Fernix::Platform
