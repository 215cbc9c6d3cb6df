/*
 * Answers questions about the application and its machine, taking a value from the current
 * context's settings when one is set there and asking the system otherwise. The settings, the
 * recorded addresses and the opener share one state object per context. Machine values pass
 * through OverriddenOr, which keeps no result, so a changed setting takes effect at the next call.
 * The unique identifier is built from the product name and the data path, so settle those settings
 * before asking for it.
 */
#include "platform/device/Device.h"

#include "platform/context/Context.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/device/SystemProbes.h"
#include "platform/device/UrlOpener.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

struct DeviceState {
    DeviceSettings settings;
    std::vector<std::string> openedUrls;
    UrlOpener opener;
};

DeviceState& State() {
    return Context::Current().State<DeviceState>();
}

// An empty HOME counts as unset; the password database is asked next.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // The call also returns 0 when the user has no entry, leaving found null. The folder's text
    // lies in buffer, so it is copied into the returned string.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    throw std::runtime_error("No home folder: set HOME or XDG_DATA_HOME");
}

// The XDG base folder for user data; a relative XDG_DATA_HOME is to be ignored.
std::string DataHome() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') return dataHome;
    return HomeFolder() + "/.local/share";
}

// The probe runs only without a value: with dataPath set, no home folder is looked up, so a
// missing one cannot raise.
template <class T, class Probe> T OverriddenOr(const std::optional<T>& value, Probe probe) {
    return value ? *value : probe();
}

} // namespace

DeviceSettings& Device::Settings() {
    return State().settings;
}

bool Device::ApplyOption(std::string_view option, std::string_view value) {
    if (option == "--data-dir") {
        if (value.empty()) throw std::invalid_argument("--data-dir needs a folder");
        Settings().dataPath = std::string(value);
        return true;
    }
    if (option == "--language") {
        // Parsed before anything is stored, so an unknown name leaves the earlier language in
        // place.
        const auto language = ParseSystemLanguageAnyCase(value);
        if (!language)
            throw std::invalid_argument(
                "Unknown language '" + std::string(value) +
                "' for --language (names such as English, French, ChineseSimplified)");
        Settings().language = *language;
        return true;
    }
    return false;
}

std::string Device::PersistentDataPath() {
    const DeviceSettings& settings = Settings();
    return OverriddenOr(settings.dataPath,
                        [&] { return DataHome() + "/" + settings.companyName + "/" + settings.productName; });
}

const std::string& Device::ProductName() {
    return Settings().productName;
}

const std::string& Device::PackageIdentifier() {
    return Settings().packageIdentifier;
}

SystemLanguage Device::Language() {
    return OverriddenOr(Settings().language, LanguageFromEnvironment);
}

std::string Device::OperatingSystem() {
    return OverriddenOr(Settings().operatingSystem, ReadOperatingSystem);
}

int Device::SystemMemoryMegabytes() {
    return OverriddenOr(Settings().memoryMegabytes, ReadMemoryMegabytes);
}

std::string Device::UniqueIdentifier() {
    return OverriddenOr(Settings().uniqueIdentifier, [] {
        return MakeDeviceIdentifier("/etc/machine-id", ProductName(), PersistentDataPath());
    });
}

InternetReachability Device::Reachability() {
    return OverriddenOr(Settings().reachability, [] {
        // The probe cannot tell kinds of network apart, so ReachableViaCarrierDataNetwork comes
        // only from the setting.
        return HasNetworkInterfaceUp() ? InternetReachability::ReachableViaLocalAreaNetwork
                                       : InternetReachability::NotReachable;
    });
}

bool Device::OpenUrl(const std::string& url) {
    if (url.empty()) throw std::invalid_argument("Cannot open an empty address");
    if (url.front() == '-') throw std::invalid_argument("Cannot open '" + url + "': it reads as an option");
    DeviceState& state = State();
    // Checked after the address tests, so recording runs refuse the same addresses as real ones.
    if (state.settings.recordOpenedUrls) {
        state.openedUrls.push_back(url);
        return true;
    }
    return state.opener.Open(url);
}

const std::vector<std::string>& Device::OpenedUrls() {
    return State().openedUrls;
}

} // namespace Fernix::Platform
