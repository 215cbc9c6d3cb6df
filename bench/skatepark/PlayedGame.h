#pragma once
// The shipped game in a host (headless or a window) with the autoplay bot playing: started, the
// first game begun, its save data in a folder of the caller's choosing (removed again at the end).

#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"

#include <filesystem>
#include <functional>
#include <string>

namespace SkateparkBench {

// The host options of the shipped game: its content folder.
Fernix::Platform::HostOptions GameHostOptions();
// In the current context: a quiet log, the data folder, no internet, the game's types and hooks.
void PrepareGame(const std::filesystem::path& dataFolder);
// Once the host has started: frames until the game is up, then the bot plays a new game.
void BeginPlaying(const std::function<void()>& runFrame, const std::function<int()>& framesRun, float accuracy);
void RemoveFolder(const std::filesystem::path& folder);

template <class Host> class PlayedGame {
public:
    // `accuracy`: the probability that the bot swipes an arrow the right way.
    template <class Options>
    PlayedGame(std::filesystem::path dataFolder, float accuracy, Options options)
        : m_dataFolder(std::move(dataFolder)),
          // The game is prepared in the context just made, before the host exists.
          m_host((PrepareGame(m_dataFolder), std::move(options))) {
        m_host.Start();
        BeginPlaying([this] { m_host.RunFrame(); }, [this] { return m_host.FramesRun(); }, accuracy);
    }
    ~PlayedGame() {
        m_host.Quit();
        RemoveFolder(m_dataFolder);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    Host& GetHost() { return m_host; }

private:
    std::filesystem::path m_dataFolder;
    Fernix::Platform::Context m_context;
    Host m_host;
};

using HeadlessGame = PlayedGame<Fernix::Platform::HeadlessHost>;

// A folder in memory (/dev/shm) when the machine has one, so saves cost no disk time.
std::filesystem::path MemoryFolder(const std::string& name);
// A folder on the disk the temporary files live on.
std::filesystem::path DiskFolder(const std::string& name);

} // namespace SkateparkBench
