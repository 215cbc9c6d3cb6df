#pragma once
// Makes the physics components known by name to content (call once at start-up).

namespace Fernix::Platform {

void RegisterPhysicsTypes();

} // namespace Fernix::Platform
