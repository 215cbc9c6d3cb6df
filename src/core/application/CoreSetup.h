#pragma once
// Wiring the core into an application: its types become known by name (content and save records name
// them), and its start-up hooks are registered with the platform in the order they must run.

namespace Fernix::Core {

void RegisterCoreTypes();
// The product settings first, then the settings check, then the bootstrap.
void RegisterStartupHooks();

} // namespace Fernix::Core
