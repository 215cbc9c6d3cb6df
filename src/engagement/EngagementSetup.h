#pragma once

namespace Fernix::PlayerInteraction {

// Registers the engagement types (and what they build on) with the type registry.
void RegisterEngagementTypes();

} // namespace Fernix::PlayerInteraction
