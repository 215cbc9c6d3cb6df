#pragma once
// The notifications waiting for their time, kept in a small file so that an id handed out in one run
// can be cancelled in the next. Every change replaces the file durably. An unreadable file is set
// aside (renamed with ".unreadable") with one log line, and the schedule starts empty.

#include "platform/notifications/LocalNotifications.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Fernix::Desktop {

class NotificationSchedule {
public:
    struct Entry {
        Platform::LocalNotification notification;
        std::string channelId;
    };

    explicit NotificationSchedule(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    int Add(const Platform::LocalNotification& notification, const std::string& channelId);
    void Remove(int id);
    void Clear();
    // Forgets the entries whose time came before `moment`.
    void DropBefore(Platform::DateTime moment);
    // Takes out the entries due at `now` (device local time), earliest first.
    std::vector<Entry> TakeDue(Platform::DateTime now);
    const std::map<int, Entry>& Entries();

private:
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    bool m_loaded = false;
    int m_nextId = 1;
    std::map<int, Entry> m_entries;
};

} // namespace Fernix::Desktop
