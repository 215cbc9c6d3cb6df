#pragma once
// Makes the audio classes known by name, so content can name them ("AudioClip", "AudioMixer",
// "AudioSource", "AudioListener"). Called once at start-up, before content loads.

namespace Fernix::Platform {

void RegisterAudioTypes();

} // namespace Fernix::Platform
