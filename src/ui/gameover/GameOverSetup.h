#pragma once
// Registers the game-over dialog, its wrapper and its content widgets with the type registry.

namespace Fernix::UI {

void RegisterGameOverTypes();

} // namespace Fernix::UI
