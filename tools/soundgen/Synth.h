#pragma once
// Building blocks of the synthesised sounds: deterministic noise, notes, envelopes, one-pole
// filters, and the edits that make a sound click-free or seamlessly loopable.

#include <cstdint>
#include <vector>

namespace Soundgen {

constexpr int sampleRate = 44100;
constexpr float pi = 3.14159265358979f;

using Samples = std::vector<float>;

// White noise in [-1, 1] from a fixed seed: every run writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t m_state;
};

class LowPass {
public:
    explicit LowPass(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float Next(float input) { return m_value += m_coefficient * (input - m_value); }

private:
    float m_coefficient = 1.0f;
    float m_value = 0.0f;
};

class HighPass {
public:
    explicit HighPass(float cutoffHz) : m_lowPass(cutoffHz) {}
    float Next(float input) { return input - m_lowPass.Next(input); }

private:
    LowPass m_lowPass;
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float note);
int Frames(float seconds);
float Seconds(int frame);

// `seconds` of sound from sample(t), t in seconds from the start.
template <class Sample> Samples Render(float seconds, Sample&& sample) {
    Samples sound(static_cast<std::size_t>(Frames(seconds)));
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = sample(Seconds(static_cast<int>(i)));
    return sound;
}

// 0 before the attack, rising over `attack`, then falling as exp(-t / decay).
float Pluck(float t, float attack, float decay);
// Up over `attack`, held, and down over `release` before `length` ends.
float Swell(float t, float length, float attack, float release);

// A sum of harmonics with amplitude 1 / n^tilt, odd ones only when asked (a soft square).
float Harmonics(float phase, int count, float tilt, bool oddOnly = false);

// Adds `sound` into `into` at `offset`, wrapping past the end (so a loop's tails land at its start).
void AddWrapped(Samples& into, const Samples& sound, int offset, float gain = 1.0f);

// Scales so the loudest sample is `peak`.
void Normalise(Samples& samples, float peak);
void Normalise(Samples& left, Samples& right, float peak);
// Fades from and to exactly zero, so the sound starts and ends without a click.
void FadeEdges(Samples& samples, float fadeInSeconds, float fadeOutSeconds);
// Folds `overlapSeconds` from past the end back over the start with an equal-power crossfade,
// so the sound loops without a seam; the result is that much shorter.
void CrossfadeLoop(Samples& samples, float overlapSeconds);

} // namespace Soundgen
