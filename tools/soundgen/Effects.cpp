#include "Effects.h"

#include "Synth.h"

#include <cmath>
#include <initializer_list>

namespace Soundgen {

using Fernix::Platform::AudioSampleData;

namespace {

// A one-shot: normalised, faded in and out to exact silence.
AudioSampleData Finish(Samples sound, float peak, float fadeIn = 0.003f, float fadeOut = 0.03f) {
    Normalise(sound, peak);
    FadeEdges(sound, fadeIn, fadeOut);
    return {1, sampleRate, std::move(sound)};
}

// A bell-like pluck: a sine with a fading octave above it.
float Bell(float hz, float t, float decay) {
    return (std::sin(2.0f * pi * hz * t) +
            0.25f * std::sin(4.0f * pi * hz * t) * std::exp(-t / (decay * 0.4f))) *
           Pluck(t, 0.003f, decay);
}

// A bell for each (start, hz) pair, all of `decay`.
float Arpeggio(float t, std::initializer_list<std::pair<float, float>> notes, float decay) {
    float value = 0.0f;
    for (const auto& [start, hz] : notes)
        if (t >= start) value += Bell(hz, t - start, decay);
    return value;
}

// A short knock of wood: a damped tone with a little dull noise.
float Knock(float t, float hz, float noise) {
    if (t < 0.0f) return 0.0f;
    return (std::sin(2.0f * pi * hz * t) + 0.5f * noise) * Pluck(t, 0.001f, 0.025f);
}

} // namespace

AudioSampleData Rolling() {
    // Rumbling wheels on concrete: low noise with some grit, a wheel wobble and two joints a loop.
    constexpr float length = 2.0f;
    constexpr float overlap = 0.25f;
    Noise noise(0xB0A4D);
    LowPass rumble(260.0f);
    LowPass grit(1800.0f);
    Samples bed = Render(length + overlap, [&](float) {
        const float white = noise.Next();
        return rumble.Next(white) * 3.0f + grit.Next(white) * 0.35f;
    });
    CrossfadeLoop(bed, overlap);
    LowPass joint(2000.0f);
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const float t = Seconds(static_cast<int>(i));
        const float wobble = 1.0f + 0.18f * std::sin(2.0f * pi * 6.0f * t); // whole cycles a loop
        const float clack = Pluck(std::fmod(t + 0.7f, 1.0f), 0.002f, 0.018f) * 0.8f;
        bed[i] = bed[i] * wobble + joint.Next(noise.Next()) * clack;
    }
    Normalise(bed, 0.5f);
    return {1, sampleRate, std::move(bed)};
}

AudioSampleData Crash() {
    // A thump, a falling burst of scraping noise, and the board clattering three times.
    Noise noise(0xC4A54);
    LowPass scrape(5000.0f);
    LowPass wood(2500.0f);
    float phase = 0.0f;
    return Finish(Render(1.3f,
                         [&](float t) {
                             phase += 2.0f * pi * (55.0f + 70.0f * std::exp(-t / 0.05f)) / sampleRate;
                             const float thump = std::sin(phase) * Pluck(t, 0.002f, 0.16f);
                             scrape.SetCutoff(400.0f + 4600.0f * std::exp(-t / 0.25f));
                             const float burst = scrape.Next(noise.Next()) * Pluck(t, 0.004f, 0.3f) * 1.4f;
                             const float dull = wood.Next(noise.Next()) * 3.0f;
                             const float clatter = Knock(t - 0.02f, 820.0f, dull) +
                                                   0.7f * Knock(t - 0.2f, 760.0f, dull) +
                                                   0.45f * Knock(t - 0.36f, 900.0f, dull);
                             return thump + burst + 0.5f * clatter;
                         }),
                  0.8f, 0.002f, 0.1f);
}

AudioSampleData StreakGained() {
    // A bright rising arpeggio: C6 E6 G6 C7.
    return Finish(
        Render(0.8f,
               [](float t) {
                   return Arpeggio(
                       t, {{0.0f, NoteHz(84)}, {0.07f, NoteHz(88)}, {0.14f, NoteHz(91)}, {0.21f, NoteHz(96)}},
                       0.22f);
               }),
        0.65f);
}

AudioSampleData StreakLost() {
    // A sad two-note "wah-wah" falling a tritone, with a slow vibrato.
    float phase = 0.0f;
    return Finish(
        Render(0.85f,
               [&](float t) {
                   const float note = t < 0.28f ? 67.0f : 63.0f - std::min(1.0f, (t - 0.28f) / 0.5f);
                   const float vibrato = 0.12f * std::sin(2.0f * pi * 5.5f * t) * std::min(1.0f, t / 0.3f);
                   phase += 2.0f * pi * NoteHz(note + vibrato) / sampleRate;
                   const float envelope =
                       t < 0.28f ? Swell(t, 0.27f, 0.02f, 0.05f) : Swell(t - 0.28f, 0.57f, 0.03f, 0.35f);
                   return Harmonics(phase, 7, 2.0f, true) * envelope;
               }),
        0.55f);
}

AudioSampleData Score() {
    // Two quick high notes.
    return Finish(Render(0.35f,
                         [](float t) {
                             return Arpeggio(t, {{0.0f, NoteHz(88)}, {0.06f, NoteHz(95)}}, 0.1f);
                         }),
                  0.6f);
}

AudioSampleData Coin() {
    // A short B5 that jumps to a ringing E6, with a soft square tone.
    return Finish(Render(0.5f,
                         [](float t) {
                             const bool high = t >= 0.075f;
                             const float hz = NoteHz(high ? 88.0f : 83.0f);
                             const float envelope =
                                 high ? Pluck(t - 0.075f, 0.002f, 0.16f) : Swell(t, 0.075f, 0.002f, 0.004f);
                             return Harmonics(2.0f * pi * hz * t, 5, 1.3f, true) * envelope;
                         }),
                  0.45f);
}

AudioSampleData Unlock() {
    // An arpeggio up to a ringing major chord, with a few sparkles on top.
    Noise noise(0x0C0FFE);
    LowPass sparkleTone(9000.0f);
    return Finish(
        Render(1.6f,
               [&](float t) {
                   const float run =
                       Arpeggio(t, {{0.0f, NoteHz(72)}, {0.08f, NoteHz(76)}, {0.16f, NoteHz(79)}}, 0.2f);
                   const float chord = Arpeggio(
                       t,
                       {{0.26f, NoteHz(72)}, {0.26f, NoteHz(76)}, {0.26f, NoteHz(79)}, {0.26f, NoteHz(84)}},
                       0.5f);
                   float sparkle = 0.0f;
                   for (const float start : {0.3f, 0.45f, 0.62f, 0.8f})
                       sparkle += 0.3f * Bell(NoteHz(start > 0.5f ? 108.0f : 96.0f), t - start, 0.08f);
                   return run + chord + sparkle +
                          0.02f * sparkleTone.Next(noise.Next()) * Pluck(t - 0.26f, 0.01f, 0.4f);
               }),
        0.7f, 0.003f, 0.15f);
}

AudioSampleData Ticker() {
    // A tiny, soft tick.
    return Finish(
        Render(0.045f, [](float t) { return std::sin(2.0f * pi * 2200.0f * t) * Pluck(t, 0.0015f, 0.008f); }),
        0.4f, 0.0015f, 0.01f);
}

AudioSampleData Shrink() {
    // A quick falling "whoop".
    float phase = 0.0f;
    return Finish(Render(0.3f,
                         [&](float t) {
                             phase += 2.0f * pi * (250.0f + 650.0f * std::exp(-t / 0.08f)) / sampleRate;
                             return Harmonics(phase, 3, 2.0f) * Swell(t, 0.3f, 0.01f, 0.15f);
                         }),
                  0.5f);
}

AudioSampleData Beep() {
    // A shop scanner's beep.
    return Finish(Render(0.18f, [](float t) { return Harmonics(2.0f * pi * 2800.0f * t, 3, 2.5f, true); }),
                  0.35f, 0.005f, 0.02f);
}

} // namespace Soundgen
