/*
 * Starts the board's sounds and stops them through their player; an empty player stands for no
 * sound and may be stopped too.
 */
#include "skatepark/board/BoardSounds.h"

#include "audio/AudioClipExtensions.h"

namespace Skatepark::BoardSounds {

Fernix::Audio::AudioPlayer Play(Fernix::Platform::AudioClip* clip, float volume) {
    if (!clip) return {};
    return Fernix::Audio::AudioClipExtensions::Play(clip).Volume(volume);
}

void Stop(Fernix::Audio::AudioPlayer& player) {
    if (player) player.Stop();
    player = {};
}

} // namespace Skatepark::BoardSounds
