#pragma once
// Durable file replacements (Files::ReplaceDurably) on one background thread, so the thread that
// asks for them never waits for the disk. One write runs at a time; a write submitted while an
// earlier one still waits replaces it (the newest wins); a write whose bytes equal those the path
// last durably received is skipped. The bytes may be made on the writer's thread too, from what
// the submitter captured. Outcomes wait for the owner's thread to take them.

#include "platform/files/BytesMaker.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Fernix::Platform {

class BackgroundWriter {
public:
    struct Outcome {
        std::filesystem::path path;
        // None when the bytes are on disk (written now, or already there).
        std::exception_ptr error;
    };

    BackgroundWriter();
    // Finishes the write that waits, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Tells the writer what path durably holds (a file just read), so an equal write is skipped.
    void Known(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);
    // Queues the replacement of path's content, creating its folder when missing.
    void Submit(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);
    // The same with bytes made on the writer's thread, just before the write; what the maker throws
    // is the write's outcome. A write replaced by a newer one never makes its bytes.
    void Submit(const std::filesystem::path& path, BytesMaker makeBytes);
    // Blocks until no write waits or runs.
    void WaitUntilIdle();
    // Cheap enough for every frame, and never waits for the writer.
    bool HasOutcomes() const;
    // The outcomes since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Job {
        std::filesystem::path path;
        BytesMaker makeBytes;
    };
    struct FileContent {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
    };
    void Run();
    // Makes the job's bytes and writes them, unless the file already holds them.
    void Carry(const Job& job);
    void Write(const FileContent& file);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_pending;
    bool m_busy = false;
    bool m_stopping = false;
    std::vector<Outcome> m_outcomes;
    std::atomic<bool> m_hasOutcomes = false;
    // What the last successful write (or Known) left on disk.
    std::optional<FileContent> m_durable;
    std::thread m_thread;
};

} // namespace Fernix::Platform
