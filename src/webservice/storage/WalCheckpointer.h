#pragma once
// Copies an SQLite file's write-ahead log back into the file on a thread and connection of its own,
// so a request does not wait for the two syncs each copy takes while holding the only writer.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace Fernix::WebService {

class WalCheckpointer {
public:
    // Takes the checkpoints over from `writer`, the connection that writes `file`; the writer must
    // outlive this. Raises DatabaseError when the file cannot be opened a second time.
    WalCheckpointer(sqlite3* writer, const std::filesystem::path& file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    static int OnCommit(void* self, sqlite3* writer, const char* schema, int framesInLog);
    void AfterCommit(int framesInLog);
    void CopyOnWriter();
    void Wake();
    void Run();

    sqlite3* const m_writer;
    sqlite3* m_db = nullptr;
    int m_nextCopyAt; // the log's size that asks for the next copy; only the writer's thread uses it
    std::atomic<bool> m_due = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_copying = false; // the copy thread's checkpoint is under way
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Fernix::WebService
