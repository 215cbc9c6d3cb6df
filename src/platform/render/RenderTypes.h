#pragma once
// Makes the rendering model's assets and components known by name to content (call once at
// start-up).

namespace Fernix::Platform {

void RegisterRenderTypes();

} // namespace Fernix::Platform
