/*
 * Composes a looping stereo track bar by bar. Small instrument functions render mono sounds; Drums
 * and Harmony place them on a Mix by beat, gain and pan, and the Mix scales the sum and
 * interleaves the two sides at the end. Positions count beats from the start of the track and
 * become frames in Mix::Add. One noise generator runs through all the drum hits, so adding,
 * dropping or reordering a noisy hit changes those rendered after it.
 */
#include "Music.h"

#include "Synth.h"

#include <array>
#include <cmath>

namespace Soundgen {

namespace {

constexpr float beat = 0.5f; // 120 beats a minute
constexpr int beatsPerBar = 4;
constexpr int bars = 8;
constexpr float barSeconds = beat * beatsPerBar;

// A descending lo-fi progression, one chord a bar: Fmaj7, Em7, Dm7, Cmaj7.
struct Chord {
    // MIDI note numbers, turned into hertz by NoteHz; the lowest root, 36, is about 65 Hz.
    int bass;
    std::array<int, 4> tones;
};
constexpr std::array<Chord, 4> progression{
    {{41, {53, 57, 60, 64}}, {40, {52, 55, 59, 62}}, {38, {50, 53, 57, 60}}, {36, {48, 52, 55, 59}}}};

// Stereo sum of every part; sounds added past the end wrap to the start, so the loop has no seam.
class Mix {
public:
    // m_right takes its size from m_left, so m_left must stay declared first. Eight bars of 2 s
    // make 705600 frames a side.
    Mix() : m_left(static_cast<std::size_t>(Frames(bars * barSeconds))), m_right(m_left.size()) {}

    // pan from -1 (left) to 1 (right), equal power.
    void Add(const Samples& sound, float beats, float gain, float pan = 0.0f) {
        // The pan becomes an angle from 0 to a quarter turn. The factor sqrt(2) keeps a centred
        // sound at its own gain: 0.707 * 1.414 = 1 on both sides, while hard left gives 1.414 and
        // 0.
        const float angle = (pan + 1.0f) * pi / 4.0f;
        AddWrapped(m_left, sound, Frames(beats * beat), gain * std::cos(angle) * std::sqrt(2.0f));
        AddWrapped(m_right, sound, Frames(beats * beat), gain * std::sin(angle) * std::sqrt(2.0f));
    }

    Fernix::Platform::AudioSampleData Finish() {
        // One factor scales both sides, which keeps the panning. It works in place, so it belongs
        // after the last Add.
        Normalise(m_left, m_right, 0.75f);
        Fernix::Platform::AudioSampleData data{2, sampleRate, {}};
        for (std::size_t i = 0; i < m_left.size(); ++i)
            data.samples.insert(data.samples.end(), {m_left[i], m_right[i]});
        return data;
    }

private:
    Samples m_left;
    Samples m_right;
};

Samples Kick() {
    float phase = 0.0f;
    return Render(0.45f, [&](float t) {
        // A falling pitch gives the thump.
        phase += 2.0f * pi * (48.0f + 85.0f * std::exp(-t / 0.035f)) / sampleRate;
        // Pluck is still near 0.13 at 0.45 s, so Swell takes the last 50 ms down to zero.
        return std::sin(phase) * Pluck(t, 0.002f, 0.22f) * Swell(t, 0.45f, 0.001f, 0.05f);
    });
}

Samples Snare(Noise& noise) {
    HighPass high(900.0f);
    LowPass low(6000.0f);
    return Render(0.3f, [&](float t) {
        const float rattle = low.Next(high.Next(noise.Next())) * Pluck(t, 0.001f, 0.09f);
        const float body = 0.5f * std::sin(2.0f * pi * 185.0f * t) * Pluck(t, 0.001f, 0.05f);
        return (rattle + body) * Swell(t, 0.3f, 0.001f, 0.05f);
    });
}

Samples HiHat(Noise& noise, float decay) {
    HighPass first(6500.0f);
    HighPass second(6500.0f);
    // After six decays about 0.0025 of the level is left; a decay of 0.11 s rings for 0.66 s.
    const float length = decay * 6.0f;
    return Render(length, [&](float t) {
        return second.Next(first.Next(noise.Next())) * Pluck(t, 0.001f, decay) *
               Swell(t, length, 0.001f, 0.01f);
    });
}

Samples Bass(int note, float beats) {
    const float hz = NoteHz(static_cast<float>(note));
    const float length = beats * beat;
    // The extra 0.05 s holds the release: 0.9 beats are 0.45 s, and the note is silent at 0.5 s,
    // where the next beat starts.
    return Render(length + 0.05f, [&](float t) {
        // tanh rounds off the peaks; dividing by tanh(1.6) maps an input of 1 back to 1.
        const float tone = std::tanh(1.6f * Harmonics(2.0f * pi * hz * t, 3, 1.6f)) / std::tanh(1.6f);
        return tone * Swell(t, length + 0.05f, 0.006f, 0.05f) * (0.75f + 0.25f * std::exp(-t / 0.12f));
    });
}

// A soft pad voice: few, quickly falling harmonics, slightly detuned.
Samples Pad(int note, float cents) {
    const float hz = NoteHz(static_cast<float>(note) + cents / 100.0f);
    // The 0.6 s past the bar is the release, which overlaps the next bar's 0.45 s attack so the
    // chords melt together.
    const float length = barSeconds + 0.6f;
    return Render(length, [&](float t) {
        const float shimmer = 1.0f + 0.08f * std::sin(2.0f * pi * 0.5f * t);
        return Harmonics(2.0f * pi * hz * t, 5, 2.0f) * Swell(t, length, 0.45f, 0.6f) * shimmer;
    });
}

// A short electric-piano chord on the off-beat.
Samples Keys(const std::array<int, 4>& tones) {
    return Render(0.6f, [&](float t) {
        float value = 0.0f;
        for (const int note : tones) {
            const float hz = NoteHz(static_cast<float>(note + 12));
            value +=
                std::sin(2.0f * pi * hz * t) + 0.3f * std::sin(4.0f * pi * hz * t) * std::exp(-t / 0.05f);
        }
        return value * Pluck(t, 0.004f, 0.14f) * Swell(t, 0.6f, 0.001f, 0.1f);
    });
}

void Drums(Mix& mix, Noise& noise, int bar) {
    const float start = static_cast<float>(bar * beatsPerBar);
    const Samples kick = Kick();
    mix.Add(kick, start, 0.9f);
    mix.Add(kick, start + 2.0f, 0.9f);
    if (bar % 4 == 3) mix.Add(kick, start + 2.5f, 0.6f);
    mix.Add(Snare(noise), start + 1.0f, 0.42f);
    mix.Add(Snare(noise), start + 3.0f, 0.42f);
    if (bar == bars - 1) {
        mix.Add(Snare(noise), start + 3.5f, 0.2f);
        mix.Add(Snare(noise), start + 3.75f, 0.28f);
    }
    // Eighths, off-beats louder; sixteenths in the second half; an open hat before every other bar.
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Falls on the last eighth of bars 1, 3, 5 and 7, counted from 0. No sixteenth follows it,
        // so the open hat rings on alone.
        const bool open = eighth == 7 && bar % 2 == 1;
        mix.Add(HiHat(noise, open ? 0.11f : 0.025f), start + eighth * 0.5f, eighth % 2 ? 0.16f : 0.1f, 0.35f);
        if (bar >= bars / 2 && !open)
            mix.Add(HiHat(noise, 0.018f), start + eighth * 0.5f + 0.25f, 0.05f, 0.35f);
    }
}

void Harmony(Mix& mix, int bar) {
    const Chord& chord = progression[static_cast<std::size_t>(bar) % progression.size()];
    const float start = static_cast<float>(bar * beatsPerBar);
    // Root, root again, fifth, octave, fifth.
    const struct {
        float at, beats;
        int interval;
    } line[] = {{0.0f, 0.9f, 0}, {1.5f, 0.4f, 0}, {2.0f, 0.9f, 7}, {3.0f, 0.4f, 12}, {3.5f, 0.4f, 7}};
    for (const auto& note : line)
        mix.Add(Bass(chord.bass + note.interval, note.beats), start + note.at, 0.5f);
    // Each tone sounds twice, 8 cents apart and on opposite sides. At 220 Hz the two differ by
    // about 1 Hz, a slow drift that widens the pad.
    for (std::size_t i = 0; i < chord.tones.size(); ++i) {
        mix.Add(Pad(chord.tones[i], -4.0f), start, 0.06f, -0.6f);
        mix.Add(Pad(chord.tones[i], 4.0f), start, 0.06f, 0.6f);
    }
    mix.Add(Keys(chord.tones), start + 1.5f, 0.05f, -0.25f);
    mix.Add(Keys(chord.tones), start + 3.5f, 0.04f, -0.25f);
}

} // namespace

Fernix::Platform::AudioSampleData BackgroundMusic() {
    Mix mix;
    Noise noise(0x5CA7E);
    for (int bar = 0; bar < bars; ++bar) {
        Drums(mix, noise, bar);
        Harmony(mix, bar);
    }
    return mix.Finish();
}

} // namespace Soundgen
