#pragma once
// Sound effects of the board: a clip left out of the content plays nothing, so a scene without
// sounds still runs.

#include "audio/AudioPlayer.h"

namespace Fernix::Platform {
class AudioClip;
}

namespace Skatepark::BoardSounds {

// The player of the clip at that volume, or none without a clip.
Fernix::Audio::AudioPlayer Play(Fernix::Platform::AudioClip* clip, float volume = 1.0f);
// Stops the player if there is one, and forgets it.
void Stop(Fernix::Audio::AudioPlayer& player);

} // namespace Skatepark::BoardSounds
