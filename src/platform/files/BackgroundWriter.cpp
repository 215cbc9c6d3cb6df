#include "platform/files/BackgroundWriter.h"

#include "platform/files/Files.h"

namespace Fernix::Platform {

BackgroundWriter::BackgroundWriter() : m_thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWriter::Known(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    const std::lock_guard lock(m_mutex);
    m_durable = Job{path, std::move(bytes)};
}

void BackgroundWriter::Submit(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending = Job{path, std::move(bytes)};
    }
    m_wake.notify_one();
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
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

// The pending job is taken whole under the lock; the disk is touched outside it.
void BackgroundWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending) return;
        const Job job = std::move(*m_pending);
        m_pending.reset();
        m_busy = true;
        const bool unchanged = m_durable && m_durable->path == job.path && m_durable->bytes == job.bytes;
        lock.unlock();
        Outcome outcome{job.path, nullptr};
        if (!unchanged) {
            try {
                Write(job);
            } catch (...) {
                outcome.error = std::current_exception();
            }
        }
        lock.lock();
        if (!unchanged) m_durable = outcome.error ? std::nullopt : std::optional<Job>(job);
        m_outcomes.push_back(std::move(outcome));
        m_hasOutcomes.store(true, std::memory_order_release);
        m_busy = false;
        m_idle.notify_all();
    }
}

void BackgroundWriter::Write(const Job& job) {
    const std::filesystem::path folder = job.path.parent_path();
    if (!folder.empty() && !Files::FolderExists(folder)) Files::CreateFolder(folder);
    Files::ReplaceDurably(job.path, job.bytes);
}

} // namespace Fernix::Platform
