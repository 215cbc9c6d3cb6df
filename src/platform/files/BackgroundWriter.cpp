/*
 * Writes files on one worker thread so that callers need not wait for the disk. A single slot
 * holds the next job, so a newer submission replaces one not yet started, whatever its path. Each
 * job the worker takes leaves an outcome, with the exception if it failed; a replaced job leaves
 * none. The mutex guards the slot, the outcomes and the last content known to be on disk.
 */
#include "platform/files/BackgroundWriter.h"

#include "platform/files/Files.h"

#include <utility>

namespace Fernix::Platform {

BackgroundWriter::BackgroundWriter() : m_thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex so the worker cannot miss it between its check and its sleep.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWriter::Known(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    const std::lock_guard lock(m_mutex);
    m_durable = FileContent{path, std::move(bytes)};
}

void BackgroundWriter::Submit(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    Submit(path, [bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

void BackgroundWriter::Submit(const std::filesystem::path& path, BytesMaker makeBytes) {
    std::optional<Job> overtaken; // let go of outside the lock: it may hold a whole save
    {
        const std::lock_guard lock(m_mutex);
        overtaken = std::exchange(m_pending, Job{path, std::move(makeBytes)});
    }
    m_wake.notify_one();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    // The slot is already empty while its job is being written, so both conditions are needed.
    m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
}

bool BackgroundWriter::HasOutcomes() const {
    return m_hasOutcomes.load(std::memory_order_acquire);
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
    const std::lock_guard lock(m_mutex);
    m_hasOutcomes.store(false, std::memory_order_release);
    return std::exchange(m_outcomes, {});
}

// The pending job is taken whole under the lock; its bytes are made and the disk is touched
// outside it.
void BackgroundWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // Stops only with an empty slot, so a job pending at destruction is still written.
        if (!m_pending) return;
        const Job job = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        lock.unlock();
        Outcome outcome{job.path, nullptr};
        try {
            Carry(job);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        lock.lock();
        // After a failure the disk's content is uncertain; forgetting it makes the same bytes be
        // written again.
        if (outcome.error) m_durable.reset();
        m_outcomes.push_back(std::move(outcome));
        m_hasOutcomes.store(true, std::memory_order_release);
        m_busy = false;
        m_idle.notify_all();
    }
}

void BackgroundWriter::Carry(const Job& job) {
    FileContent file{job.path, job.makeBytes()};
    {
        const std::lock_guard lock(m_mutex);
        // Identical content skips the write but still counts as a success.
        if (m_durable && m_durable->path == file.path && m_durable->bytes == file.bytes) return;
    }
    Write(file);
    const std::lock_guard lock(m_mutex);
    m_durable = std::move(file);
}

void BackgroundWriter::Write(const FileContent& file) {
    const std::filesystem::path folder = file.path.parent_path();
    // A bare file name has an empty parent, with no folder to create.
    if (!folder.empty() && !Files::FolderExists(folder)) Files::CreateFolder(folder);
    Files::ReplaceDurably(file.path, file.bytes);
}

} // namespace Fernix::Platform
