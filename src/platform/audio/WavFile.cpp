/*
 * Converts between RIFF/WAVE bytes and float samples in both directions. DecodeWav runs a
 * WavDecoder once: it checks the RIFF header, walks the chunks to note the format and the data,
 * and only then validates the format and converts samples, so the two chunks may come in either
 * order. EncodeWav validates first, then writes headers and samples in sequence with sizes worked
 * out in advance. The file functions add disk access around these two. Malformed input surfaces as
 * WavError, unencodable samples as std::invalid_argument.
 */
#include "platform/audio/WavFile.h"

#include "platform/files/Files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace Fernix::Platform {

namespace {

constexpr std::uint16_t tagPcm = 1;
constexpr std::uint16_t tagFloat = 3;
// Marks a format whose real tag sits in the sub-format GUID, where ExtensibleTag fetches it.
constexpr std::uint16_t tagExtensible = 0xFFFE;
constexpr std::uint32_t maxFrequency = 384000;
// The bytes after the first two of the sub-format GUID of every standard extensible format.
constexpr std::array<std::uint8_t, 14> guidTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The order of the fields matters: ReadFormat fills them by position, with bits ahead of
// blockAlign although the file stores them the other way round.
struct WavFormat {
    std::uint16_t tag = 0;
    std::uint32_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint32_t bits = 0;
    std::uint32_t blockAlign = 0;
};

// Little-endian reads from bytes whose bounds the caller has checked.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes are promoted to int before the shift, so the high byte is not lost: 0x34, 0x12
    // gives 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 as an
    // int would reach the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::string_view Tag(std::span<const std::uint8_t> bytes, std::size_t at) {
    // A view into the bytes, not a copy, and without a terminating zero.
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

class WavDecoder {
public:
    // Neither the bytes nor the source name are copied, so both must outlive the decoder.
    // DecodeWav keeps to this by using the decoder as a temporary.
    WavDecoder(std::span<const std::uint8_t> bytes, const std::string& source) : m_bytes(bytes), m_source(source) {}

    AudioSampleData Decode() {
        const std::size_t end = ReadRiffHeader();
        ReadChunks(end);
        if (!m_format) Fail("no 'fmt ' chunk");
        if (!m_data) Fail("no 'data' chunk");
        // Comes after both presence checks, since it reads m_data as well as the format.
        CheckFormat(*m_format);
        return Samples(*m_format, *m_data);
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw WavError(m_source + ": " + problem); }

    std::size_t ReadRiffHeader() const {
        if (m_bytes.size() < 12) Fail("too short for a RIFF header (" + std::to_string(m_bytes.size()) + " bytes)");
        if (Tag(m_bytes, 0) != "RIFF") Fail("not a RIFF file");
        if (Tag(m_bytes, 8) != "WAVE") Fail("a RIFF file but not a WAVE file");
        // Held in 64 bits so that adding 8 cannot wrap for a size close to 4 GiB.
        const std::uint64_t size = U32(m_bytes, 4);
        // The size counts what follows the first 8 bytes, and that includes the 4-byte WAVE tag.
        if (size < 4) Fail("the RIFF size " + std::to_string(size) + " is too small");
        if (size + 8 > m_bytes.size())
            Fail("truncated: the RIFF header promises " + std::to_string(size + 8) + " bytes, the file holds " +
                 std::to_string(m_bytes.size()));
        // Bytes beyond this end are ignored when the file is longer than its header says.
        return static_cast<std::size_t>(size + 8);
    }

    void ReadChunks(std::size_t end) {
        std::size_t at = 12;
        while (at < end) {
            if (end - at < 8) Fail("truncated chunk header at offset " + std::to_string(at));
            const std::string_view id = Tag(m_bytes, at);
            const std::size_t size = U32(m_bytes, at + 4);
            const std::size_t body = at + 8;
            // Comparing with what remains, instead of adding size to body, avoids an overflow;
            // body is at most end because of the header check above.
            if (size > end - body)
                Fail("the '" + std::string(id) + "' chunk at offset " + std::to_string(at) + " claims " +
                     std::to_string(size) + " bytes, only " + std::to_string(end - body) + " remain");
            // Chunks with other ids are skipped after their size has been checked.
            if (id == "fmt ") ReadFormat(m_bytes.subspan(body, size));
            if (id == "data") {
                if (m_data) Fail("more than one 'data' chunk");
                m_data = m_bytes.subspan(body, size);
            }
            // The pad byte is not part of size: a 5-byte body moves on by 6. If the last chunk
            // lacks its pad byte, at lands one past end and the loop still stops.
            at = body + size + (size & 1); // chunks are padded to even sizes
        }
    }

    void ReadFormat(std::span<const std::uint8_t> chunk) {
        if (m_format) Fail("more than one 'fmt ' chunk");
        if (chunk.size() < 16) Fail("the 'fmt ' chunk is " + std::to_string(chunk.size()) + " bytes, at least 16 expected");
        // The byte rate at offset 8 is not read; CheckFormat relies on the block align instead.
        WavFormat format{U16(chunk, 0), U16(chunk, 2), U32(chunk, 4), U16(chunk, 14), U16(chunk, 12)};
        if (format.tag == tagExtensible) format.tag = ExtensibleTag(chunk);
        m_format = format;
    }

    std::uint16_t ExtensibleTag(std::span<const std::uint8_t> chunk) const {
        // 16 bytes of basic fields, 2 for the extension size and 22 of extension make the 40.
        if (chunk.size() < 40 || U16(chunk, 16) < 22) Fail("the extensible 'fmt ' chunk is too short");
        if (!std::equal(guidTail.begin(), guidTail.end(), chunk.begin() + 26)) Fail("unknown extensible sub-format");
        // The GUID starts at offset 24. Its first two bytes carry the tag and the other 14 were
        // compared with guidTail above.
        return U16(chunk, 24);
    }

    void CheckFormat(const WavFormat& format) const {
        if (format.channels == 0) Fail("the format has no channels");
        if (format.channels > 2)
            Fail(std::to_string(format.channels) + " channels; only mono and stereo are supported");
        if (format.frequency == 0 || format.frequency > maxFrequency)
            Fail("the sample rate " + std::to_string(format.frequency) + " Hz is out of range (1-384000)");
        const bool pcm = format.tag == tagPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
        const bool floating = format.tag == tagFloat && format.bits == 32;
        if (!pcm && !floating)
            Fail("unsupported sample format (tag " + std::to_string(format.tag) + ", " + std::to_string(format.bits) +
                 " bits); PCM 8/16/24/32-bit and 32-bit float are supported");
        // Stereo 24-bit needs 2 * 24 / 8 = 6. Passing this test also proves that blockAlign is not
        // zero, which the remainder below depends on.
        if (format.blockAlign != format.channels * format.bits / 8)
            Fail("the block align " + std::to_string(format.blockAlign) + " does not match " +
                 std::to_string(format.channels) + " channels of " + std::to_string(format.bits) + " bits");
        if (m_data->size() % format.blockAlign != 0)
            Fail("the 'data' chunk (" + std::to_string(m_data->size()) + " bytes) is not a whole number of " +
                 std::to_string(format.blockAlign) + "-byte frames");
    }

    AudioSampleData Samples(const WavFormat& format, std::span<const std::uint8_t> data) const {
        AudioSampleData result;
        result.channels = static_cast<int>(format.channels);
        result.frequency = static_cast<int>(format.frequency);
        const std::size_t width = format.bits / 8;
        // CheckFormat has made sure that the data is whole frames, so this division leaves nothing
        // over. The samples stay interleaved as in the file.
        result.samples.resize(data.size() / width);
        for (std::size_t i = 0; i < result.samples.size(); ++i) {
            result.samples[i] = Sample(format, data.subspan(i * width, width));
            // Only float data can fail here, as infinities and NaN have no integer form.
            if (!std::isfinite(result.samples[i])) Fail("sample " + std::to_string(i) + " is not a finite number");
        }
        return result;
    }

    static float Sample(const WavFormat& format, std::span<const std::uint8_t> at) {
        if (format.tag == tagFloat) return std::bit_cast<float>(U32(at, 0));
        switch (format.bits) {
        // 8-bit PCM is unsigned with its zero at 128: 0 gives -1, 128 gives 0 and 255 gives
        // 0.9921875.
        case 8: return (static_cast<int>(at[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(U16(at, 0)) / 32768.0f;
        case 24: {
            const std::uint32_t raw = static_cast<std::uint32_t>(at[0]) | at[1] << 8 | at[2] << 16;
            // The shift up moves bit 23 into the sign bit and the shift down copies it along the
            // top byte, so 0xFFFFFF becomes -1.
            const std::int32_t value = static_cast<std::int32_t>(raw << 8) >> 8; // sign-extend
            return static_cast<float>(value / 8388608.0);
        }
        // After CheckFormat only 32 bits can arrive here. Dividing as double means that the value
        // is rounded to float just once.
        default: return static_cast<float>(static_cast<std::int32_t>(U32(at, 0)) / 2147483648.0);
        }
    }

    std::span<const std::uint8_t> m_bytes;
    const std::string& m_source;
    std::optional<WavFormat> m_format;
    std::optional<std::span<const std::uint8_t>> m_data;
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

void PutSample(std::vector<std::uint8_t>& out, float sample, WavSampleFormat format) {
    if (format == WavSampleFormat::Float32) return Put32(out, std::bit_cast<std::uint32_t>(sample));
    const int bits = BitsPerSample(format);
    // For 16 bits this is 32768, the same factor that Sample divides by. A sample of 1.0 becomes
    // 32768 and is clamped to 32767, while -1.0 fits exactly.
    const double full = std::ldexp(1.0, bits - 1);
    const auto value = static_cast<std::int64_t>(std::clamp(std::round(sample * full), -full, full - 1));
    // 8-bit values move up by 128 into 0-255. For the other widths the unsigned conversion keeps
    // the two's complement bytes, which then go out lowest first.
    const auto raw = static_cast<std::uint32_t>(format == WavSampleFormat::Pcm8 ? value + 128 : value);
    for (int shift = 0; shift < bits; shift += 8) out.push_back(static_cast<std::uint8_t>(raw >> shift));
}

void CheckEncodable(const AudioSampleData& data) {
    if (data.channels < 1 || data.frequency < 1)
        throw std::invalid_argument("a WAV needs at least one channel and a positive sample rate");
    if (data.samples.size() % static_cast<std::size_t>(data.channels) != 0)
        throw std::invalid_argument("the sample count is not a whole number of frames");
    // Counts 4 bytes a sample, the widest format, and keeps 64 bytes back for the headers, so the
    // 32-bit sizes in EncodeWav cannot wrap.
    if (data.samples.size() * 4 > std::numeric_limits<std::uint32_t>::max() - 64)
        throw std::invalid_argument("too many samples for a WAV file");
    // PutSample converts rounded values to integers, which is undefined for NaN. It also keeps
    // float output acceptable to the decoder, which rejects such samples.
    for (std::size_t i = 0; i < data.samples.size(); ++i)
        if (!std::isfinite(data.samples[i]))
            throw std::invalid_argument("sample " + std::to_string(i) + " is not a finite number");
}

} // namespace

int BitsPerSample(WavSampleFormat format) {
    switch (format) {
    case WavSampleFormat::Pcm8: return 8;
    case WavSampleFormat::Pcm16: return 16;
    case WavSampleFormat::Pcm24: return 24;
    // Pcm32 and Float32 share this width, so the width alone does not tell them apart.
    default: return 32;
    }
}

AudioSampleData DecodeWav(std::span<const std::uint8_t> bytes, const std::string& source) {
    return WavDecoder(bytes, source).Decode();
}

std::vector<std::uint8_t> EncodeWav(const AudioSampleData& data, WavSampleFormat format) {
    CheckEncodable(data);
    const bool floating = format == WavSampleFormat::Float32;
    const auto width = static_cast<std::uint32_t>(BitsPerSample(format) / 8);
    const auto channels = static_cast<std::uint32_t>(data.channels);
    const auto dataSize = static_cast<std::uint32_t>(data.samples.size() * width);
    // Float files carry the extension size and a 'fact' chunk with the frame count.
    const std::uint32_t formatSize = floating ? 18 : 16;
    // An 8-byte chunk header and a 4-byte count.
    const std::uint32_t factSize = floating ? 12 : 0;

    std::vector<std::uint8_t> out;
    // 44 bytes are the headers of a plain PCM file; the extra 2 cover the float extension size or
    // the pad byte.
    out.reserve(44 + factSize + dataSize + 2);
    PutTag(out, "RIFF");
    // Three 8-bit mono samples give 4 + 24 + 0 + (8 + 3 + 1) = 40, for a file of 48 bytes. The pad
    // byte counts here but not in the data chunk's own size.
    Put32(out, 4 + (8 + formatSize) + factSize + (8 + dataSize + (dataSize & 1)));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, formatSize);
    Put16(out, floating ? tagFloat : tagPcm);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(data.frequency));
    Put32(out, static_cast<std::uint32_t>(data.frequency) * channels * width);
    Put16(out, channels * width);
    Put16(out, width * 8);
    if (floating) {
        // The extension size: no extension bytes follow.
        Put16(out, 0);
        PutTag(out, "fact");
        Put32(out, 4);
        Put32(out, static_cast<std::uint32_t>(data.Frames()));
    }
    PutTag(out, "data");
    Put32(out, dataSize);
    for (const float sample : data.samples) PutSample(out, sample, format);
    if (dataSize & 1) out.push_back(0);
    return out;
}

AudioSampleData ReadWavFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Files::ReadAllBytes(path);
    } catch (const std::filesystem::filesystem_error& error) {
        // Gives an unreadable file the same error type as a malformed one, so callers can handle
        // both in one place.
        throw WavError(path.string() + ": cannot be read (" + error.code().message() + ")");
    }
    return DecodeWav(bytes, path.string());
}

void WriteWavFile(const std::filesystem::path& path, const AudioSampleData& data, WavSampleFormat format) {
    // Encoding finishes before the file is touched, so samples that are rejected leave an existing
    // file as it was.
    Files::WriteAllBytes(path, EncodeWav(data, format));
}

} // namespace Fernix::Platform
