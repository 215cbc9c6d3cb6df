/*
 * Holds sound samples that are created silent in code, read at once from a WAV file, or loaded on
 * first use from a file named by content. Every query about the samples goes through Data, which
 * triggers that load. Sample buffers are shared with callers and replaced rather than edited, so a
 * buffer already handed out does not change.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavFile.h"
#include "platform/content/ContentPath.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"

#include <algorithm>

#ifndef FERNIX_SOUNDS_DIR
// Used only when the build defines no folder; SetSoundFolder can still change it for the current
// context.
#define FERNIX_SOUNDS_DIR "content/sounds"
#endif

namespace Fernix::Platform {

namespace {

struct SoundFolderState {
    std::filesystem::path folder = FERNIX_SOUNDS_DIR;
};

SoundFolderState& State() { return Context::Current().State<SoundFolderState>(); }

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& t) { t.Name("AudioClip").Base<Asset>().Field("file", &AudioClip::m_file); }

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 1 || channels < 1 || channels > 2 || frequency < 1)
        throw std::invalid_argument("AudioClip '" + name + "': needs at least one frame, one or two channels and a "
                                    "positive frequency (got " + std::to_string(lengthSamples) + " frames, " +
                                    std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
    auto data = std::make_shared<AudioSampleData>();
    data->channels = channels;
    data->frequency = frequency;
    // Length counts frames, while the buffer counts single values: 100 stereo frames need 200
    // floats, all starting as silence.
    data->samples.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    auto* clip = Asset::Create<AudioClip>();
    clip->SetName(std::move(name));
    clip->m_data = std::move(data);
    clip->m_loadState = AudioDataLoadState::Loaded;
    return clip;
}

AudioClip* AudioClip::Load(const std::filesystem::path& wavFile) {
    // Read before the asset is created, so an unreadable file throws to the caller and leaves no
    // half-made clip. LoadAudioData, by contrast, logs the error.
    auto data = std::make_shared<const AudioSampleData>(ReadWavFile(wavFile));
    auto* clip = Asset::Create<AudioClip>();
    clip->SetName(wavFile.stem().string());
    clip->m_file = wavFile.string();
    clip->m_data = std::move(data);
    clip->m_loadState = AudioDataLoadState::Loaded;
    return clip;
}

// Affects relative names loaded from now on; clips that have already loaded or failed keep their
// result.
void AudioClip::SetSoundFolder(std::filesystem::path folder) { State().folder = std::move(folder); }
std::filesystem::path AudioClip::SoundFolder() { return State().folder; }

bool AudioClip::LoadAudioData() const {
    // Loading is attempted once. A failed clip returns false from here on without touching the
    // file again.
    if (m_loadState != AudioDataLoadState::Unloaded) return m_loadState == AudioDataLoadState::Loaded;
    try {
        // Thrown inside the try so that a missing name takes the same path as an unreadable file:
        // logged, then marked as failed.
        if (m_file.empty()) throw WavError("names no file");
        // Absolute: a clip made in code from a file; content names its sounds relatively.
        const std::filesystem::path file(m_file);
        m_data = std::make_shared<const AudioSampleData>(
            ReadWavFile(file.is_absolute() ? file : FileInside(SoundFolder(), m_file)));
        m_loadState = AudioDataLoadState::Loaded;
    } catch (const std::runtime_error& error) { // a WavError, or a ContentError for a file outside
        Log::Error("AudioClip '" + Name() + "': " + error.what());
        // An empty buffer instead of null lets the length and format queries dereference Data()
        // after a failure.
        m_data = std::make_shared<const AudioSampleData>();
        m_loadState = AudioDataLoadState::Failed;
    }
    return m_loadState == AudioDataLoadState::Loaded;
}

std::shared_ptr<const AudioSampleData> AudioClip::Data() const {
    LoadAudioData();
    return m_data;
}

// This and the three queries below may read the file on their first call.
float AudioClip::Length() const { return Data()->Length(); }
int AudioClip::Samples() const { return static_cast<int>(Data()->Frames()); }
int AudioClip::Channels() const { return Data()->channels; }
int AudioClip::Frequency() const { return Data()->frequency; }

// Turns a frame offset into an index into the interleaved samples and checks the range. For 100
// stereo frames (200 values), 20 values at frame 90 end at 180 + 20 = 200 and fit; at frame 95
// they end at 210 and throw.
std::size_t AudioClip::FirstIndex(std::size_t count, int offsetSamples) const {
    const AudioSampleData& data = *Data();
    const auto channels = static_cast<std::size_t>(data.channels);
    if (count % channels != 0)
        throw std::invalid_argument("AudioClip '" + Name() + "': " + std::to_string(count) +
                                    " samples are not a whole number of " + std::to_string(channels) + "-channel frames");
    // The sign is tested first because a negative offset cast to an unsigned type would become a
    // huge number.
    if (offsetSamples < 0 || static_cast<std::size_t>(offsetSamples) * channels + count > data.samples.size())
        throw std::out_of_range("AudioClip '" + Name() + "': " + std::to_string(count / channels) +
                                " frames from frame " + std::to_string(offsetSamples) + " run past its " +
                                std::to_string(data.Frames()) + " frames");
    return static_cast<std::size_t>(offsetSamples) * channels;
}

void AudioClip::SetData(std::span<const float> samples, int offsetSamples) {
    const std::size_t first = FirstIndex(samples.size(), offsetSamples);
    // FirstIndex has already loaded the data, so m_data is set here. The whole buffer is copied on
    // each call, however few samples change, so many small writes to a long clip are costly.
    auto copy = std::make_shared<AudioSampleData>(*m_data);
    std::copy(samples.begin(), samples.end(), copy->samples.begin() + static_cast<std::ptrdiff_t>(first));
    m_data = std::move(copy);
}

void AudioClip::GetData(std::span<float> samples, int offsetSamples) const {
    // The span's size decides how much is read; it must be a whole number of frames, and nothing
    // is written to it if the check throws.
    const std::size_t first = FirstIndex(samples.size(), offsetSamples);
    const auto begin = m_data->samples.begin() + static_cast<std::ptrdiff_t>(first);
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(samples.size()), samples.begin());
}

} // namespace Fernix::Platform
