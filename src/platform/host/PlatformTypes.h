#pragma once
// Makes every engine type findable by the name content gives it. Hosts call it before loading
// anything; later libraries register their own types the same way.

namespace Fernix::Platform {

void RegisterPlatformTypes();

} // namespace Fernix::Platform
