#pragma once
// Wiring the unlockables into an application: their types, and the economy's they build on,
// become known by name, so content and save records can name them.

namespace Fernix::Unlockables {

void RegisterUnlockablesTypes();

} // namespace Fernix::Unlockables
