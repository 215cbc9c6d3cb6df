#pragma once
// A sound clip asset. A clip document names its WAV file, found in the sound folder and read with
// the document, so that a clip's first play never waits for the disk or the decoder; generated
// clips are created empty and filled with SetData.
//
//   {"type": "AudioClip", "name": "Coin", "fields": {"file": "Coin.wav"}}

#include "platform/audio/AudioSampleData.h"
#include "platform/objects/Asset.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Fernix::Platform {

enum class AudioDataLoadState { Unloaded, Loaded, Failed };

class AudioClip final : public Asset {
    FERNIX_REFLECTED(AudioClip)
public:
    // A silent clip of `lengthSamples` frames; raises std::invalid_argument for impossible sizes.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);
    // A clip with a WAV file's sound, named after the file; raises WavError for a bad file.
    static AudioClip* Load(const std::filesystem::path& wavFile);

    // Where clip documents' files are; the build's generated sounds unless set.
    static void SetSoundFolder(std::filesystem::path folder);
    static std::filesystem::path SoundFolder();

    float Length() const;  // seconds
    int Samples() const;   // sample frames
    int Channels() const;
    int Frequency() const; // frames per second
    const std::string& File() const { return m_file; }

    // A document's clip loads with its document, any other clip with a file when first needed;
    // a failure is logged once and leaves it silent.
    AudioDataLoadState LoadState() const { return m_loadState; }
    bool LoadAudioData() const;
    void OnDocumentLoaded() override { LoadAudioData(); }
    // Never null; replaced, not changed, by SetData, so voices keep mixing what they started with.
    std::shared_ptr<const AudioSampleData> Data() const;

    // Interleaved samples from sample frame `offsetSamples` on; raises std::out_of_range past the end.
    void SetData(std::span<const float> samples, int offsetSamples);
    void GetData(std::span<float> samples, int offsetSamples) const;

    static void Describe(TypeBuilder<AudioClip>& t);

private:
    std::size_t FirstIndex(std::size_t count, int offsetSamples) const;

    std::string m_file;
    mutable std::shared_ptr<const AudioSampleData> m_data;
    mutable AudioDataLoadState m_loadState = AudioDataLoadState::Unloaded;
};

} // namespace Fernix::Platform
