#pragma once
// The shipped game in the headless host with the autoplay bot playing: started, the first game
// begun, its save data in a folder of the caller's choosing (removed again at the end).

#include "platform/context/Context.h"
#include "platform/host/HeadlessHost.h"

#include <filesystem>

namespace SkateparkBench {

class PlayedGame {
public:
    // `accuracy`: the probability that the bot swipes an arrow the right way.
    PlayedGame(std::filesystem::path dataFolder, float accuracy);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    Fernix::Platform::HeadlessHost& Host() { return m_host; }

private:
    std::filesystem::path m_dataFolder;
    Fernix::Platform::Context m_context;
    Fernix::Platform::HeadlessHost m_host;
};

// A folder in memory (/dev/shm) when the machine has one, so saves cost no disk time.
std::filesystem::path MemoryFolder(const std::string& name);
// A folder on the disk the temporary files live on.
std::filesystem::path DiskFolder(const std::string& name);

} // namespace SkateparkBench
