#pragma once
// A player for demos, soak tests and replays: while no game runs it takes the first usable option of
// an open dialog (claims a daily reward, uses a new item) or else taps the middle of the screen
// (what starts a game); at game over it takes the item of a full progress bar and otherwise presses
// the no-thanks button of the open dialog; while a jump runs it reads the arrows on show and swipes
// them one by one with finger 0, through the same input a player's finger gives. Each swipe goes
// the wrong way with probability 1 - accuracy, drawn from a generator of its own, so the game's own
// draws do not depend on how the bot plays.

#include <cstdint>

namespace Skatepark {

class AutoplayBot {
public:
    // Starts playing in the current context from the next frame on; replaces a bot already playing.
    // An accuracy outside [0, 1] raises std::invalid_argument.
    static void Start(float accuracy, std::uint32_t seed);
    static void Stop();
    static bool Playing();
};

} // namespace Skatepark
