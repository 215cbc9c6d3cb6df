#pragma once
// The game's texts for what stands outside it: the desktop's emulated ads speak the player's language.

#include <optional>
#include <string>

namespace Skatepark {

// The key's text in the player's language (English where that language has none); none when the game
// has no text for the key.
std::optional<std::string> LocalizedText(const std::string& key);

} // namespace Skatepark
