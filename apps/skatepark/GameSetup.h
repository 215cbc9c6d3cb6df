#pragma once
// Everything the game is made of, wired once: every library's types (so content can name them)
// and the start-up hooks. The game and its start-up benchmark both use it.

namespace Skatepark {

void SetUpGame();

} // namespace Skatepark
