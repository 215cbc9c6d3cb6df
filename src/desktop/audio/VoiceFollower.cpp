/*
 * Follow corrects a new snapshot's positions from the old list and then replaces that list; Mix
 * plays the list and moves it on. Positions count the clip's frames, not the output's. Nothing
 * here locks, so the caller must keep the two from overlapping.
 */
#include "desktop/audio/VoiceFollower.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Desktop {

namespace {

using Platform::AudioVoice;

// Distance between two play positions in frames; round the end for a looping voice.
double Apart(const AudioVoice& voice, double a, double b) {
    const double distance = std::abs(a - b);
    const auto length = static_cast<double>(voice.data->Frames());
    // In a loop of 1000 frames, 990 and 10 are 20 apart, not 980.
    return voice.loop ? std::min(distance, length - distance) : distance;
}

// Moves the voice on; false once a one-time voice has played to its end.
bool Advance(AudioVoice& voice, int frames, int outputRate) {
    if (!voice.data || voice.data->Frames() == 0) return false;
    const auto length = static_cast<double>(voice.data->Frames());
    // At pitch 1, 1024 output frames at 48000 Hz move a 44100 Hz clip on by 940.8 frames.
    voice.position += static_cast<double>(frames) * voice.pitch * voice.data->frequency / outputRate;
    if (voice.position < length) return true;
    if (!voice.loop) return false;
    // The remainder also covers a clip so short that one buffer passes its end several times.
    voice.position = std::fmod(voice.position, length);
    return true;
}

} // namespace

void VoiceFollower::Follow(std::vector<AudioVoice> snapshot, double advancedSeconds) {
    for (AudioVoice& voice : snapshot) {
        if (!voice.data) continue;
        const auto known = std::ranges::find(m_voices, voice.id, &AudioVoice::id);
        // The same id with other data is a new sound, so the old position means nothing for it.
        if (known == m_voices.end() || known->data != voice.data) {
            const double advanced = advancedSeconds * voice.pitch * voice.data->frequency;
            // A 48000 Hz clip at pitch 1 goes back 800 frames for 1/60 s, but not before its
            // start.
            voice.position = std::max(0.0, voice.position - advanced);
            continue;
        }
        const double tolerance = kResyncSeconds * voice.data->frequency;
        if (Apart(voice, voice.position, known->position) <= tolerance) voice.position = known->position;
    }
    // The old list is needed until here; voices absent from the snapshot stop.
    m_voices = std::move(snapshot);
}

void VoiceFollower::Mix(float* stereoOut, int frames, int outputRate) {
    Platform::MixVoices(m_voices, stereoOut, frames, outputRate);
    std::erase_if(m_voices, [&](AudioVoice& voice) { return !Advance(voice, frames, outputRate); });
}

} // namespace Fernix::Desktop
