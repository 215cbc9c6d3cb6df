/*
 * Implements the signal maths that sounds are built from: a noise source, filter tuning, envelopes
 * and harmonic sums computed one sample at a time, then edits that work on whole buffers in place.
 * Times come in as seconds and become frame counts through Frames. Envelopes and sums return plain
 * factors, which callers multiply together inside Render.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Soundgen {

// The state must not be zero, since the shifts would then yield zero for good; the constructor
// replaces a zero seed with 1.
float Noise::Next() {
    // xorshift32: the same sequence on every machine.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Dividing by 2^31 maps the 32-bit range to 0..2, and the subtraction centres it: 0x80000000
    // gives 0.
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

void LowPass::SetCutoff(float cutoffHz) {
    // The share of the gap to the input closed per sample: 900 Hz gives about 0.12, and higher
    // cutoffs approach 1.
    m_coefficient = 1.0f - std::exp(-2.0f * pi * cutoffHz / sampleRate);
}

float NoteHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}
int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * sampleRate));
}
float Seconds(int frame) {
    return static_cast<float>(frame) / sampleRate;
}

float Pluck(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Swell(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) return 0.0f;
    // The lowest of three lines wins. If attack and release together exceed the length, the ramps
    // cross below 1 and full level is not reached. Both times must be above zero, as they divide.
    return std::min({1.0f, t / attack, (length - t) / release});
}

float Harmonics(float phase, int count, float tilt, bool oddOnly) {
    float value = 0.0f;
    // `count` is the highest harmonic, not the number of terms: 5 with oddOnly sums 1, 3 and 5.
    for (int n = 1; n <= count; n += oddOnly ? 2 : 1)
        value += std::sin(phase * static_cast<float>(n)) / std::pow(static_cast<float>(n), tilt);
    return value;
}

void AddWrapped(Samples& into, const Samples& sound, int offset, float gain) {
    const auto size = static_cast<long>(into.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The second modulo brings negative offsets into range: with size 10, -3 becomes 7. `into`
        // must not be empty.
        const long at = ((offset + static_cast<long>(i)) % size + size) % size;
        into[static_cast<std::size_t>(at)] += gain * sound[i];
    }
}

namespace {
float PeakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float value : samples)
        peak = std::max(peak, std::abs(value));
    return peak;
}
void Scale(Samples& samples, float factor) {
    for (float& value : samples)
        value *= factor;
}
} // namespace

void Normalise(Samples& samples, float peak) {
    // Silence and empty buffers have a peak of 0 and are left alone, which avoids dividing by it.
    if (const float loudest = PeakOf(samples); loudest > 0.0f) Scale(samples, peak / loudest);
}

void Normalise(Samples& left, Samples& right, float peak) {
    if (const float loudest = std::max(PeakOf(left), PeakOf(right)); loudest > 0.0f) {
        Scale(left, peak / loudest);
        Scale(right, peak / loudest);
    }
}

void FadeEdges(Samples& samples, float fadeInSeconds, float fadeOutSeconds) {
    const auto size = static_cast<int>(samples.size());
    // Clamped so that a sound shorter than its fade is not indexed out of range.
    const int in = std::min(Frames(fadeInSeconds), size);
    const int out = std::min(Frames(fadeOutSeconds), size);
    // Raised-cosine ramps that reach exactly zero at the first and last sample.
    const auto ramp = [](int i, int length) {
        return 0.5f - 0.5f * std::cos(pi * static_cast<float>(i) / static_cast<float>(length));
    };
    for (int i = 0; i < in; ++i)
        samples[static_cast<std::size_t>(i)] *= ramp(i, in);
    for (int i = 0; i < out; ++i)
        samples[static_cast<std::size_t>(size - 1 - i)] *= ramp(i, out);
}

void CrossfadeLoop(Samples& samples, float overlapSeconds) {
    const int overlap = Frames(overlapSeconds);
    // The overlap must not exceed the sound, or this unsigned subtraction wraps.
    const auto length = samples.size() - static_cast<std::size_t>(overlap);
    for (int i = 0; i < overlap; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(overlap);
        const auto at = static_cast<std::size_t>(i);
        // With 10 samples and an overlap of 2, sample 0 becomes old sample 8, which follows on
        // from old sample 7, now the last.
        samples[at] = samples[at] * std::sqrt(t) + samples[length + at] * std::sqrt(1.0f - t);
    }
    samples.resize(length);
}

} // namespace Soundgen
