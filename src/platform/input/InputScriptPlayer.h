#pragma once
// Feeds a parsed input script to the input as real time passes: at every frame start, just
// before input is applied, each event whose time has come goes in, so it shows in that frame.

#include "platform/input/InputScript.h"

#include <vector>

namespace Fernix::Platform {

class InputScriptPlayer {
public:
    // Starts playing now: event times count in real time from this call. Replaces any script
    // still playing.
    static void Play(std::vector<InputScriptEvent> events);
    // Every event has been fed (also true when nothing was ever played).
    static bool Finished();
};

} // namespace Fernix::Platform
