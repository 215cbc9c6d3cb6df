#pragma once
// Playing a clip with one call.

#include "audio/AudioPlayer.h"
#include "platform/tween/Tween.h"

namespace Fernix::Platform {
class AudioClip;
}

namespace Fernix::Audio {

class AudioClipExtensions {
public:
    // Raises std::invalid_argument for a none clip.
    static AudioPlayer Play(Platform::AudioClip* clip, SoundType soundType = SoundType::SFX);
    // A zero-length delayed call on real time that plays the clip as a sound effect, to put a sound
    // at a point of a tween sequence. A clip destroyed by then plays nothing.
    static Platform::Tween GetTweener(Platform::AudioClip* clip);
};

} // namespace Fernix::Audio
