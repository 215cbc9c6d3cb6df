#include "webservice/storage/WalCheckpointer.h"

#include "webservice/storage/SqlDatabase.h"

#include <sqlite3.h>

#include <string>

namespace Fernix::WebService {

namespace {

// SQLite's own threshold: the log is copied back once it holds this many pages more than at the last copy.
constexpr int kCopyEveryFrames = 1000;
// Under a constant stream of commits a copy running beside them never empties the log, so it would
// grow without end; at this size the writer waits for the copy under way, copies the rest itself
// and empties the file, so the next transaction starts the log afresh.
constexpr int kWriterCopiesFromFrames = 16000;

} // namespace

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::filesystem::path& file)
    : m_writer(writer), m_nextCopyAt(kCopyEveryFrames) {
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw DatabaseError("Cannot open the database " + file.string() + " for checkpoints: " + reason);
    }
    // A connection finds the log on its first read; until then a checkpoint on it does nothing.
    sqlite3_exec(m_db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
    m_thread = std::thread([this] { Run(); });
    sqlite3_wal_hook(m_writer, OnCommit, this); // replaces the writer's automatic checkpoints
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(m_writer, nullptr, nullptr);
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    sqlite3_close(m_db);
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int framesInLog) {
    static_cast<WalCheckpointer*>(self)->AfterCommit(framesInLog);
    return SQLITE_OK;
}

// Runs on the writer's thread right after each commit.
void WalCheckpointer::AfterCommit(int framesInLog) {
    if (framesInLog < m_nextCopyAt - kCopyEveryFrames)
        m_nextCopyAt = kCopyEveryFrames; // the log started afresh
    if (framesInLog >= kWriterCopiesFromFrames) {
        CopyOnWriter();
    } else if (framesInLog >= m_nextCopyAt) {
        m_nextCopyAt = framesInLog + kCopyEveryFrames;
        Wake();
    }
}

// SQLite refuses a second checkpoint while one runs, without waiting, so under load the writer's
// would fail every time and the log grow past the bound; it waits for the copy thread instead and
// holds it off while its own copy runs.
void WalCheckpointer::CopyOnWriter() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_copying; });
    sqlite3_wal_checkpoint_v2(m_writer, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void WalCheckpointer::Wake() {
    if (m_due) return; // one wake-up per copy, however many commits ask
    {
        const std::lock_guard lock(m_mutex);
        m_due = true;
    }
    m_wake.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || m_due; });
        if (m_stopping) return;
        m_copying = true;
        lock.unlock();
        // Passive: copies what the log holds now and never stops the writer. A failed copy is retried
        // after the next commit; the log itself keeps every commit either way.
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        m_due = false;
        m_copying = false;
        m_idle.notify_all();
    }
}

} // namespace Fernix::WebService
