#pragma once
// Wiring the gameplay library into an application: its types become known by name, so content can
// name its gameplay objects and modules and the save data its records.

namespace Fernix::Core {

void RegisterGameplayTypes();

} // namespace Fernix::Core
