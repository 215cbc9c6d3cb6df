#pragma once
// Keeps what the emulated ads cover away from the game. While a full-screen ad is up, presses,
// moves, the wheel and keys are the ad's: a press on its ✕, or Escape, closes it once it may be
// closed (Escape does not quit then). A press on the banner is the banner's. Releases still reach
// the game, so a press that began before the ad ends there; closing the window is never held back.

#include "desktop/ads/EmulatedAdNetwork.h"
#include "desktop/window/Letterbox.h"

#include <SDL_events.h>

namespace Fernix::Desktop {

// True when the event is the ad's and must not reach the game.
bool AdTakesEvent(const SDL_Event& event, const Letterbox& letterbox, EmulatedAdNetwork& network);

} // namespace Fernix::Desktop
