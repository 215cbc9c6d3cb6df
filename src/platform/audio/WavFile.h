#pragma once
// RIFF/WAVE files: PCM 8, 16, 24 and 32-bit and 32-bit float, mono or stereo. Decoding checks
// every size against the bytes that are there; a defect raises a WavError naming the file.

#include "platform/audio/AudioSampleData.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fernix::Platform {

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WavSampleFormat { Pcm8, Pcm16, Pcm24, Pcm32, Float32 };

int BitsPerSample(WavSampleFormat format);

// `source` names the bytes in error messages (a file name, usually).
AudioSampleData DecodeWav(std::span<const std::uint8_t> bytes, const std::string& source);
// Samples outside [-1, 1] are clipped for the integer formats.
std::vector<std::uint8_t> EncodeWav(const AudioSampleData& data, WavSampleFormat format);

AudioSampleData ReadWavFile(const std::filesystem::path& path);
void WriteWavFile(const std::filesystem::path& path, const AudioSampleData& data, WavSampleFormat format);

} // namespace Fernix::Platform
