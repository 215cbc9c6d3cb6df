#pragma once
// Everything the game is made of, wired once: every library's types (so content can name them)
// and the start-up hooks. The game and its start-up benchmark both use it.

namespace Skatepark {

// Every library's types, so that content can name them.
void RegisterGameTypes();
// The types, then the start-up hooks that run the application core.
void SetUpGame();

} // namespace Skatepark
