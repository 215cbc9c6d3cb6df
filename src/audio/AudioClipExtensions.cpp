/*
 * Plays clips through AudioPlayer, at once or from a zero-delay tween; the tweener refuses a none
 * clip when built and checks it again when it fires, since the clip may be gone by then.
 */
#include "audio/AudioClipExtensions.h"

#include "platform/audio/AudioClip.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace Fernix::Audio {

AudioPlayer AudioClipExtensions::Play(Platform::AudioClip* clip, SoundType soundType) {
    return AudioPlayer(clip, soundType);
}

Platform::Tween AudioClipExtensions::GetTweener(Platform::AudioClip* clip) {
    if (!clip) throw std::invalid_argument("A sound tweener needs a clip to play");
    return Platform::Tweens::DelayedCall(
        0.0f,
        [clip = Platform::Ref<Platform::AudioClip>(clip)] {
            if (clip) Play(clip.Get());
        },
        true);
}

} // namespace Fernix::Audio
