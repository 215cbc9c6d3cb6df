#pragma once
// The audio model as an output sees it. Every enabled source's play position advances after each
// frame's update by the unscaled frame time (sound keeps real time when the game is slowed or
// paused); the model works out each voice's gain, so an output only mixes. Main thread only: a
// device thread mixes a snapshot of ActiveVoices with MixVoices, following voices by their id.

#include "platform/audio/SoftwareMixer.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class AudioSource;
struct AudioState;
struct Vector3;

// A voice heard now, with what plays it.
struct SourcedVoice {
    const AudioSource& source;
    std::string_view clip; // the clip's name
    float volume;          // the source's volume, times a one-shot's scale
    AudioVoice voice;
};

class AudioModel {
public:
    // Every voice being heard now: gain = source volume × mixer group chain × mute × listener
    // volume × 3D attenuation (× the volume scale of a one-shot). None while the listener is paused.
    static std::vector<AudioVoice> ActiveVoices();
    // The same voices, in the same order, each with its source.
    static void ForEachVoice(const std::function<void(const SourcedVoice&)>& visit);
    // Adds what is heard now into stereoOut (2 × frames floats) at outputRate.
    static void MixInto(float* stereoOut, int frames, int outputRate);

private:
    friend struct AudioState;
    static void Advance(double seconds);
    static float Gain(const AudioSource& source, const Vector3* listener);
    static void VisitVoices(const AudioSource& source, const Vector3* listener,
                            const std::function<void(const SourcedVoice&)>& visit);
};

} // namespace Fernix::Platform
