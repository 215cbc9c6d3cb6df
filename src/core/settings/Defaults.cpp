/*
 * Only joins two strings; the folder is neither created nor looked for here.
 */
#include "core/settings/Defaults.h"

#include "platform/device/Device.h"

namespace Fernix {

std::string Defaults::Path() {
    return Platform::Device::PersistentDataPath() + "/Core";
}

} // namespace Fernix
