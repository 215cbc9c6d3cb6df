// soundgen OUTPUT_FOLDER: synthesises the game's music and sound effects into 16-bit WAV files.
// The output depends on nothing but this code, so every build writes the same files.

#include "Effects.h"
#include "Music.h"

#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

struct Sound {
    const char* name;
    Fernix::Platform::AudioSampleData (*make)();
};

constexpr Sound sounds[] = {
    {"Background", Soundgen::BackgroundMusic},
    {"Rolling", Soundgen::Rolling},
    {"Crash", Soundgen::Crash},
    {"StreakGained", Soundgen::StreakGained},
    {"StreakLost", Soundgen::StreakLost},
    {"Score", Soundgen::Score},
    {"Coin", Soundgen::Coin},
    {"Unlock", Soundgen::Unlock},
    {"Ticker", Soundgen::Ticker},
    {"Shrink", Soundgen::Shrink},
    {"Beep", Soundgen::Beep},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        Fernix::Platform::Files::CreateFolder(folder);
        for (const Sound& sound : sounds)
            Fernix::Platform::WriteWavFile(folder / (std::string(sound.name) + ".wav"), sound.make(),
                                           Fernix::Platform::WavSampleFormat::Pcm16);
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
