#pragma once
// What the application calls itself: the product name names the save file and the data folder. The
// start-up hook hands the values the content sets to the device settings, before the bootstrap runs.

#include "core/settings/ApplicationDataHolder.h"

#include <string>

namespace Fernix::GameSettings {

class PlayerSettings : public ApplicationDataHolder<PlayerSettings> {
    FERNIX_REFLECTED(PlayerSettings)
public:
    std::string productName;
    std::string companyName;
    std::string packageIdentifier;

    // Registers Apply as a start-up hook; register it before the bootstrap.
    static void RegisterStartupHook();
    // Copies the values that are set into the device settings.
    static void Apply();

    static void Describe(Platform::TypeBuilder<PlayerSettings>& t);
};

} // namespace Fernix::GameSettings
