#pragma once
// Class-wide helpers over the settings assets.

#include "core/settings/ApplicationDataHolder.h"

#include <vector>

namespace Fernix::GameSettings {

class ApplicationSettings {
public:
    // Registers ValidateApplication as a start-up hook, as the bootstrap registers itself.
    static void RegisterStartupHook();
    // The debug flag (ApplicationData.DebuggingEnabled).
    static bool IsDebug();
    // Asks the platform to quit the application.
    static void Quit();
    // Loads every settings asset of the content into DataHolders and logs the class name of each.
    static void GetData();
    static const std::vector<Platform::Ref<ApplicationDataHolderBase>>& DataHolders();

private:
    static void ValidateApplication() {}
};

} // namespace Fernix::GameSettings
