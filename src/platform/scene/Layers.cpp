/*
 * Keeps the 32 layer names in state taken from the current Context; a name is resolved by scanning
 * the slots.
 */
#include "platform/scene/Layers.h"

#include "platform/context/Context.h"

#include <array>

namespace Fernix::Platform {

namespace {

struct LayerState {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

LayerState& State() { return Context::Current().State<LayerState>(); }

} // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = State().names;
    // The scan goes upward, so a name held by two slots gives the lower index.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

void Layers::SetName(int layer, std::string name) {
    // An index outside 0 to 31 is ignored.
    if (layer >= 0 && layer < 32) State().names[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace Fernix::Platform
