#pragma once
// What a run without a sound card hears, for tests to read: every voice once, when a frame first
// ends with it sounding, in that order. The headless host listens after every frame, where the
// desktop host hands the same voices to the sound card, so a sound counts here exactly when a
// sound card would have played it: one stopped in the frame it started, or shorter than that
// frame, is heard by neither. A restart (Play again, a looping player's next pass) is a new voice.

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

struct HeardSound {
    std::string clip;    // the clip's name
    std::string group;   // the mixer group's name ("SFX", "Music"); empty straight to the listener
    std::string source;  // the name of the source's scene object
    float volume = 1.0f; // the source's volume when first heard, times a one-shot's scale
    float pitch = 1.0f;
};

class AudioProbe {
public:
    // Notes the voices sounding now that were not heard before.
    static void Listen();
    static const std::vector<HeardSound>& Heard();
    // How many voices of the clip named were heard.
    static int TimesHeard(std::string_view clip);
    // The latest voice of the clip named, or none.
    static const HeardSound* LastHeard(std::string_view clip);
};

} // namespace Fernix::Platform
