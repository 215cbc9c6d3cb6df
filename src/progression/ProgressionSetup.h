#pragma once
// Wiring progression into an application: its types become known by name, so content and save
// records can name them.

namespace Fernix::Progression {

void RegisterProgressionTypes();

} // namespace Fernix::Progression
