#pragma once
// Makes the UI canvas's and the text's assets and components known by name to content (call
// once at start-up, with the other engine types).

namespace Fernix::Platform {

void RegisterUiTypes();

} // namespace Fernix::Platform
