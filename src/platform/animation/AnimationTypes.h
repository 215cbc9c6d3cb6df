#pragma once
// Makes clips, controllers and the animator known by name to content (call once at start-up).

namespace Fernix::Platform {

void RegisterAnimationTypes();

} // namespace Fernix::Platform
