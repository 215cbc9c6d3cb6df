/*
 * Overrides the device's product name, company name and package identifier at start-up with the
 * ones set in the content. The hook runs Apply(), which loads the asset through Data() and copies
 * field by field.
 */
#include "core/settings/PlayerSettings.h"

#include "platform/device/Device.h"
#include "platform/host/Application.h"

namespace Fernix::GameSettings {

namespace {
// An empty value means not set: "" over "Demo" keeps "Demo", while "Game" replaces it.
void SetIfGiven(std::string& target, const std::string& value) {
    if (!value.empty()) target = value;
}
} // namespace

void PlayerSettings::Describe(Platform::TypeBuilder<PlayerSettings>& t) {
    t.Name("Fernix.GameSettings.PlayerSettings").Base<ApplicationDataHolder<PlayerSettings>>();
    t.Field("productName", &PlayerSettings::productName);
    t.Field("companyName", &PlayerSettings::companyName);
    t.Field("packageIdentifier", &PlayerSettings::packageIdentifier);
}

void PlayerSettings::RegisterStartupHook() {
    Platform::Application::AddStartupHook(&Apply);
}

void PlayerSettings::Apply() {
    const PlayerSettings* settings = Data();
    // Data() also gives null once the application has quit; the device settings then stay as they
    // are.
    if (!settings) return;
    Platform::DeviceSettings& device = Platform::Device::Settings();
    SetIfGiven(device.productName, settings->productName);
    SetIfGiven(device.companyName, settings->companyName);
    SetIfGiven(device.packageIdentifier, settings->packageIdentifier);
}

} // namespace Fernix::GameSettings
