/*
 * Describes the common base of the settings assets and gives its pure virtual destructor the body
 * that derived destructors call.
 */
#include "core/settings/ApplicationDataHolder.h"

namespace Fernix::GameSettings {

ApplicationDataHolderBase::~ApplicationDataHolderBase() = default;

void ApplicationDataHolderBase::Describe(Platform::TypeBuilder<ApplicationDataHolderBase>& t) {
    t.Name("Fernix.GameSettings.ApplicationDataHolder").Base<Asset>();
}

} // namespace Fernix::GameSettings
