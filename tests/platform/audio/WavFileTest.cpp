/*
 * Checks the WAV encoder and decoder against each other and against files built or damaged byte by
 * byte. Sweep supplies samples, EncodeWav turns them into bytes, and DecodeWav must return the
 * same sound or throw a WavError that names the file and the defect. Riff assembles files that the
 * encoder does not write, such as ones with extra or repeated chunks. The defect tests patch a
 * valid file at fixed offsets, so they depend on the exact header layout that EncodeWav produces.
 */
#include "platform/audio/WavFile.h"

#include "../files/TempFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::TempFolder;

namespace {

// A sweep over the whole range, both ends included, over an odd number of frames (so 8-bit
// mono data needs its pad byte).
AudioSampleData Sweep(int channels, int frequency) {
    AudioSampleData data;
    data.channels = channels;
    data.frequency = frequency;
    const int frames = 101;
    // Frame 0 gives -1, frame 50 gives 0 and frame 100 gives +1. The second channel is the mirror
    // image, so mixed-up channels cannot pass.
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            data.samples.push_back((channel == 0 ? 1.0f : -1.0f) * (-1.0f + 2.0f * frame / (frames - 1)));
    return data;
}

// Overwrites four existing bytes, lowest first, whatever the byte order of the machine. It does
// not grow the vector, so at + 3 must already be inside it.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
// The two-byte counterpart, with the same need for the bytes to exist.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Byte offsets in a plain PCM file as EncodeWav writes it.
constexpr std::size_t riffSize = 4, fmtId = 12, channelsAt = 22, rateAt = 24, blockAlignAt = 32, bitsAt = 34;
// The samples start at 44: 12 bytes of RIFF header, 8 + 16 for the format chunk and 8 for the data
// chunk's header.
constexpr std::size_t dataId = 36, dataSize = 40, firstSample = 44;

// The valid file that the defect tests start from: 101 frames of 4 bytes make 404 bytes of
// samples, 448 bytes in all.
std::vector<std::uint8_t> StereoPcm16() { return EncodeWav(Sweep(2, 22050), WavSampleFormat::Pcm16); }

// Builds a RIFF/WAVE file from whole chunks.
struct Chunk {
    // Must be exactly four characters, so a shorter name carries its space, as in "fmt ".
    std::string id;
    std::vector<std::uint8_t> body;
};
// Writes the chunks in the order given and checks nothing, so a test can repeat one or place it
// anywhere.
std::vector<std::uint8_t> Riff(const std::vector<Chunk>& chunks) {
    std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& chunk : chunks) {
        bytes.insert(bytes.end(), chunk.id.begin(), chunk.id.end());
        bytes.resize(bytes.size() + 4);
        // The size field holds the body's length without the pad byte. A 3-byte body is stored as
        // size 3 but takes 4 bytes.
        Put32(bytes, bytes.size() - 4, static_cast<std::uint32_t>(chunk.body.size()));
        bytes.insert(bytes.end(), chunk.body.begin(), chunk.body.end());
        if (chunk.body.size() % 2) bytes.push_back(0);
    }
    // Filled in last, when the length is known. The RIFF size leaves out its own first 8 bytes.
    Put32(bytes, riffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

} // namespace

TEST(WavFile, EveryFormatReadsBackWhatWasWritten) {
    const struct {
        WavSampleFormat format;
        // The largest error allowed per sample. For 8, 16 and 24 bits it is one step of the
        // format, which also covers +1.0: the top 16-bit value is 32767 / 32768. Float data must
        // come back exactly.
        float tolerance;
    } formats[] = {{WavSampleFormat::Pcm8, 1.0f / 128},
                   {WavSampleFormat::Pcm16, 1.0f / 32768},
                   {WavSampleFormat::Pcm24, 1.0f / 8388608},
                   {WavSampleFormat::Pcm32, 1e-7f},
                   {WavSampleFormat::Float32, 0.0f}};
    for (const auto& [format, tolerance] : formats) {
        for (const int channels : {1, 2}) {
            SCOPED_TRACE(testing::Message() << BitsPerSample(format) << " bits, " << channels << " channels");
            // The rate depends on the channel count, so mono and stereo files also differ in their
            // rate field.
            const AudioSampleData written = Sweep(channels, 11025 * channels);
            const AudioSampleData read = DecodeWav(EncodeWav(written, format), "sweep.wav");
            EXPECT_EQ(read.channels, channels);
            EXPECT_EQ(read.frequency, written.frequency);
            ASSERT_EQ(read.samples.size(), written.samples.size());
            for (std::size_t i = 0; i < read.samples.size(); ++i)
                ASSERT_NEAR(read.samples[i], written.samples[i], tolerance) << "sample " << i;
        }
    }
}

TEST(WavFile, IntegerFormatsClipOutOfRangeSamples) {
    AudioSampleData loud{1, 8000, {1.5f, -3.0f, 0.25f}};
    const AudioSampleData read = DecodeWav(EncodeWav(loud, WavSampleFormat::Pcm16), "loud.wav");
    // 1.5 is clipped to the highest 16-bit value, just under 1, hence the tolerance. -1 and 0.25
    // are exact multiples of 1 / 32768, so the next two checks can be tight.
    EXPECT_NEAR(read.samples[0], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(read.samples[1], -1.0f);
    EXPECT_FLOAT_EQ(read.samples[2], 0.25f);
    // A NaN has no nearest integer to clip to, so the encoder refuses it.
    EXPECT_THROW(EncodeWav({1, 8000, {0.0f, std::numeric_limits<float>::quiet_NaN()}}, WavSampleFormat::Pcm16),
                 std::invalid_argument);
    // Three samples do not fill whole stereo frames.
    EXPECT_THROW(EncodeWav({2, 8000, {0.0f, 0.0f, 0.0f}}, WavSampleFormat::Pcm16), std::invalid_argument);
}

TEST(WavFile, ReadsExtensibleFormatsAndSkipsOtherChunks) {
    // WAVE_FORMAT_EXTENSIBLE, 24-bit mono, with an odd-sized chunk (and its pad byte) first.
    std::vector<std::uint8_t> format(40, 0);
    Put16(format, 0, 0xFFFE);
    Put16(format, 2, 1);
    Put32(format, 4, 48000);
    // The derived fields must agree with each other: 3 bytes per mono frame of 24 bits, times
    // 48000 frames per second.
    Put32(format, 8, 48000 * 3);
    Put16(format, 12, 3);
    Put16(format, 14, 24);
    // 22 more bytes follow the first 18, which makes up the 40 of this chunk.
    Put16(format, 16, 22);
    Put16(format, 18, 24);
    Put16(format, 24, 1); // PCM sub-format
    const std::uint8_t tail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    // Completes the sub-format identifier, whose first two bytes were set at offset 24.
    std::copy(std::begin(tail), std::end(tail), format.begin() + 26);
    const std::vector<std::uint8_t> samples{0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}; // +0.5, -0.5
    // The 3-byte LIST chunk is followed by a pad byte. A reader that skipped only 3 bytes would
    // look for the format chunk one byte too early.
    const AudioSampleData read = DecodeWav(Riff({{"LIST", {1, 2, 3}}, {"fmt ", format}, {"data", samples}}), "ext.wav");
    EXPECT_EQ(read.frequency, 48000);
    EXPECT_EQ(read.samples, (std::vector<float>{0.5f, -0.5f}));

    // With one identifier byte changed the sub-format is no longer known, so the file must be
    // refused even though its tag still says PCM.
    format[26] = 0x01; // not the standard GUID
    EXPECT_THROW(DecodeWav(Riff({{"fmt ", format}, {"data", samples}}), "ext.wav"), WavError);
}

// Each case damages a fresh copy of the valid file and names a part of the message it must cause.
// An edit should leave the rest consistent, otherwise another check may fire first and report a
// different reason.
TEST(WavFile, DefectsFailWithTheirReason) {
    using Edit = std::function<void(std::vector<std::uint8_t>&)>;
    const struct {
        const char* problem;
        Edit edit;
    } cases[] = {
        {"too short for a RIFF header", [](auto& b) { b.resize(8); }},
        {"not a RIFF file", [](auto& b) { b[3] = 'X'; }},
        {"not a WAVE file", [](auto& b) { b[8] = 'X'; }},
        {"truncated: the RIFF header promises", [](auto& b) { b.resize(b.size() - 10); }},
        {"is too small", [](auto& b) { Put32(b, riffSize, 2); }},
        {"truncated chunk header", [](auto& b) { Put32(b, riffSize, static_cast<std::uint32_t>(b.size() - 8 + 4)), b.resize(b.size() + 4); }},
        {"the 'data' chunk at offset 36 claims", [](auto& b) { Put32(b, dataSize, 100000); }},
        {"the 'fmt ' chunk at offset 12 claims", [](auto& b) { Put32(b, fmtId + 4, 0xFFFFFFF0u); }},
        {"the 'fmt ' chunk is 12 bytes", [](auto& b) {
             // A 12-byte format chunk followed by what was the rest of the file.
             Put32(b, fmtId + 4, 12);
             // Copied out before the resize, which would cut these bytes off. Offset 36 is where
             // the data chunk begins.
             const std::vector<std::uint8_t> rest(b.begin() + 36, b.end());
             // Keeps the RIFF header, the format chunk's header and the first 12 bytes of its
             // body.
             b.resize(12 + 8 + 12);
             b.insert(b.end(), rest.begin(), rest.end());
             // Corrects the RIFF size for the shorter file, so that only the format chunk is
             // wrong.
             Put32(b, riffSize, static_cast<std::uint32_t>(b.size() - 8));
         }},
        {"no channels", [](auto& b) { Put16(b, channelsAt, 0); }},
        {"3 channels; only mono and stereo", [](auto& b) { Put16(b, channelsAt, 3); }},
        {"sample rate 0 Hz is out of range", [](auto& b) { Put32(b, rateAt, 0); }},
        {"unsupported sample format (tag 1, 12 bits)", [](auto& b) { Put16(b, bitsAt, 12); }},
        {"unsupported sample format (tag 3, 16 bits)", [](auto& b) { Put16(b, fmtId + 8, 3); }},
        {"block align 3 does not match 2 channels of 16 bits", [](auto& b) { Put16(b, blockAlignAt, 3); }},
        // One byte short: the last byte becomes the pad of an odd size.
        {"(403 bytes) is not a whole number of 4-byte frames",
         [](auto& b) { Put32(b, dataSize, static_cast<std::uint32_t>(b.size() - firstSample - 1)); }},
        {"no 'data' chunk", [](auto& b) { b[dataId] = 'j'; }},
        {"no 'fmt ' chunk", [](auto& b) { b[fmtId] = 'j'; }},
    };
    for (const auto& [problem, edit] : cases) {
        SCOPED_TRACE(problem);
        std::vector<std::uint8_t> bytes = StereoPcm16();
        edit(bytes);
        // Caught by hand because the message matters as well as the type, and EXPECT_THROW checks
        // only the type.
        try {
            DecodeWav(bytes, "broken.wav");
            ADD_FAILURE() << "decoded a defective file";
        } catch (const WavError& error) {
            // rfind with position 0 can match only at the start, so the message has to begin with
            // the file name.
            EXPECT_EQ(std::string(error.what()).rfind("broken.wav: ", 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

TEST(WavFile, RepeatedChunksAndNonFiniteFloatsAreRefused) {
    const std::vector<std::uint8_t> good = StereoPcm16();
    // The 16-byte body of the format chunk, without its id and size, which Riff writes again.
    const std::vector<std::uint8_t> format(good.begin() + 20, good.begin() + 36);
    // Eight bytes are two whole stereo frames of 16 bits, so the repeated chunk is the only
    // defect.
    const std::vector<std::uint8_t> data(good.begin() + 44, good.begin() + 52);
    EXPECT_THROW(DecodeWav(Riff({{"fmt ", format}, {"fmt ", format}, {"data", data}}), "twice.wav"), WavError);
    EXPECT_THROW(DecodeWav(Riff({{"fmt ", format}, {"data", data}, {"data", data}}), "twice.wav"), WavError);

    std::vector<std::uint8_t> floats = EncodeWav({1, 8000, {0.0f, 0.5f}}, WavSampleFormat::Float32);
    // The last four bytes are the last sample. It is replaced in the encoded bytes, so the decoder
    // is what has to reject the infinity.
    Put32(floats, floats.size() - 4, std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity()));
    EXPECT_THROW(DecodeWav(floats, "inf.wav"), WavError);
}

TEST(WavFile, FilesRoundTripAndAMissingFileNamesItself) {
    const TempFolder folder;
    const AudioSampleData written = Sweep(2, 44100);
    WriteWavFile(folder / "sweep.wav", written, WavSampleFormat::Float32);
    // Float32 stores the samples unchanged, so they can be compared for equality without a
    // tolerance.
    EXPECT_EQ(ReadWavFile(folder / "sweep.wav").samples, written.samples);
    try {
        ReadWavFile(folder / "missing.wav");
        ADD_FAILURE() << "read a missing file";
    } catch (const WavError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.wav: cannot be read"), std::string::npos) << error.what();
    }
}
