#pragma once
// Internal: a stable identifier of this installation, 32 lowercase hexadecimal digits.
// It derives from the machine id without revealing it (a keyed hash with the product name, so
// each product sees its own id); without a usable machine id a random one is kept in the data
// folder.

#include <filesystem>
#include <string>

namespace Fernix::Platform {

std::string MakeDeviceIdentifier(const std::filesystem::path& machineIdFile, const std::string& productName,
                                 const std::filesystem::path& dataFolder);

} // namespace Fernix::Platform
