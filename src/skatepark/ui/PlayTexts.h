#pragma once
// The player's-language texts of play: trick names by their localization key, and texts with a
// number in them ("{0}" in the text stands for it).

#include <string>

namespace Skatepark::PlayTexts {

// "trick_" and the name's letters in lower case: "Pop Shove-it" is "trick_popshoveit".
std::string TrickNameKey(const std::string& trickName);
// The trick's name in the player's language; the name as it is when no text has its key.
std::string TrickName(const std::string& trickName);
std::string Text(const std::string& key);
std::string WithNumber(const std::string& key, int number);

} // namespace Skatepark::PlayTexts
