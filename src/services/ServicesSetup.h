#pragma once
// Wiring the online services into an application: their types, and those they build on, become
// known by name, so content and save records can name them.

namespace Fernix::Services {

void RegisterServicesTypes();

} // namespace Fernix::Services
