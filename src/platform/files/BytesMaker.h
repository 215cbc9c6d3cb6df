#pragma once
// Makes a file's content when called, perhaps on another thread than the one that made it.

#include <cstdint>
#include <functional>
#include <vector>

namespace Fernix::Platform {

using BytesMaker = std::function<std::vector<std::uint8_t>()>;

} // namespace Fernix::Platform
