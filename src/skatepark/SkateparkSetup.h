#pragma once
// Makes the game's types known by name, so the gameplay scene and the game's settings can name them.
// Hosts call it with the framework's registrations, before content loads.

namespace Skatepark {

void RegisterSkateparkTypes();

} // namespace Skatepark
