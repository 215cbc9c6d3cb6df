#pragma once
// Named layers (32 slots), as the engine's defaults name them; the game may name more.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Fernix::Platform {

class Layers {
public:
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static void SetName(int layer, std::string name);
};

} // namespace Fernix::Platform
