#pragma once
// Runs the player loop on a deterministic clock, as fast as the machine allows: every frame
// takes `frameSeconds` of game and real time, so a run repeats exactly and a minute of play
// takes well under a second. Only a frame during a web exchange waits, up to its frame time, for
// the exchange: the clock never runs ahead of what the network really takes. What the frames
// sound like goes to the audio probe (AudioProbe), not to a sound card.

#include "platform/host/FrameStats.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Fernix::Platform {

struct HostOptions {
    std::filesystem::path contentDir = "content";
    float frameSeconds = 1.0f / 80.0f;
    std::optional<int> frames;      // quit after this many frames
    std::optional<double> seconds;  // or after this much time
    std::optional<std::uint32_t> seed;
    // Logs frame times, start-up time and peak memory at quit.
    bool stats = false;
    // What the frames sound like goes to the audio probe, which keeps every voice for tests to read.
    // The game has no reader: it turns the probe off, so an hour of play keeps nothing.
    bool audioProbe = true;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HostOptions options);

    // Points the engine at the content, seeds random numbers, runs the start-up hooks.
    void Start();
    void RunFrame();
    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Runs until the frame or time limit, or until something asks to quit; then quits.
    void RunToEnd();
    // The quit notification, once: behaviours hear it, then the host stops.
    void Quit();
    bool HasQuit() const { return m_quit; }
    int FramesRun() const { return m_frames; }

private:
    bool LimitReached() const;

    HostOptions m_options;
    std::optional<FrameStats> m_stats; // kept only when asked for: it grows with every frame
    int m_frames = 0;
    bool m_quit = false;
};

} // namespace Fernix::Platform
