#pragma once
// Wiring the input library into an application: its types become known by name, so content can list
// the input manager.

namespace Fernix::Input {

void RegisterInputTypes();

} // namespace Fernix::Input
