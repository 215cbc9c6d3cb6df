#pragma once
// Internal: libcurl's process-wide set-up, done once before the first handle is made.

namespace Fernix::Platform {

void EnsureCurlInitialised();

} // namespace Fernix::Platform
