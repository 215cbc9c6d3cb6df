/*
 * Forwards the debug and quit requests and keeps a list of loaded settings assets in the current
 * context. GetData() fills that list, and DataHolders() returns a reference to it, so the list is
 * empty before the first load and a held reference sees the next one.
 */
#include "core/settings/ApplicationSettings.h"

#include "core/settings/ApplicationData.h"
#include "platform/host/Application.h"
#include "platform/log/Log.h"

namespace Fernix::GameSettings {

namespace {
struct SettingsState {
    std::vector<Platform::Ref<ApplicationDataHolderBase>> dataHolders;
};
SettingsState& State() {
    return Platform::Context::Current().State<SettingsState>();
}
} // namespace

void ApplicationSettings::RegisterStartupHook() {
    Platform::Application::AddStartupHook(&ValidateApplication);
}

bool ApplicationSettings::IsDebug() {
    // Can write to the save data, because a missing flag is stored as false by this call.
    return ApplicationData::DebuggingEnabled();
}

void ApplicationSettings::Quit() {
    Platform::Application::Quit();
}

void ApplicationSettings::GetData() {
    std::vector<Platform::Ref<ApplicationDataHolderBase>>& holders = State().dataHolders;
    // Without this, a second call would list the assets twice.
    holders.clear();
    for (ApplicationDataHolderBase* holder :
         Platform::Resources::LoadAll<ApplicationDataHolderBase>("settings")) {
        holders.emplace_back(holder);
        Platform::Log::Info(holder->Type().name);
    }
}

const std::vector<Platform::Ref<ApplicationDataHolderBase>>& ApplicationSettings::DataHolders() {
    return State().dataHolders;
}

} // namespace Fernix::GameSettings
