/*
 * Keeps the pending notifications in a map by id, with a JSON file as the copy on disk. Each
 * operation on the entries loads the file first if needed and, when it changed something, writes
 * the whole schedule back. The next id is stored beside the entries, so ids keep rising across
 * runs while the file stays readable.
 */
#include "desktop/notifications/NotificationSchedule.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Fernix::Desktop {

using nlohmann::json;

namespace {

// The style is stored as its number, so renumbering NotificationStyle would change what existing
// files mean. The keys must match those read in FromJson and Load.
json ToJson(int id, const NotificationSchedule::Entry& entry) {
    const Platform::LocalNotification& n = entry.notification;
    return {{"id", id}, {"channel", entry.channelId}, {"title", n.title}, {"text", n.text},
            {"fireTicks", n.fireTime.Ticks()}, {"style", static_cast<int>(n.style)}};
}

// A missing key or a wrong type throws, which makes Load set the whole file aside. The kind of the
// time is not stored; it is read back as local.
NotificationSchedule::Entry FromJson(const json& value) {
    NotificationSchedule::Entry entry;
    entry.channelId = value.at("channel").get<std::string>();
    entry.notification.title = value.at("title").get<std::string>();
    entry.notification.text = value.at("text").get<std::string>();
    entry.notification.fireTime =
        Platform::DateTime(value.at("fireTicks").get<std::int64_t>(), Platform::DateTimeKind::Local);
    entry.notification.style = static_cast<Platform::NotificationStyle>(value.at("style").get<int>());
    return entry;
}

} // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : m_file(std::move(file)) {}

const std::map<int, NotificationSchedule::Entry>& NotificationSchedule::Entries() {
    Load();
    return m_entries;
}

int NotificationSchedule::Add(const Platform::LocalNotification& notification, const std::string& channelId) {
    Load();
    const int id = m_nextId++;
    m_entries[id] = {notification, channelId};
    // Saved before the id is returned, so the caller gets an id that a later run can cancel.
    Save();
    return id;
}

void NotificationSchedule::Remove(int id) {
    Load();
    // An unknown id changes nothing and costs no write.
    if (m_entries.erase(id) > 0) Save();
}

void NotificationSchedule::Clear() {
    Load();
    if (m_entries.empty()) return;
    m_entries.clear();
    Save();
}

void NotificationSchedule::DropBefore(Platform::DateTime moment) {
    Load();
    // The comparison is strict: an entry due exactly at `moment` stays for TakeDue.
    if (std::erase_if(m_entries, [moment](const auto& entry) { return entry.second.notification.fireTime < moment; }) > 0)
        Save();
}

std::vector<NotificationSchedule::Entry> NotificationSchedule::TakeDue(Platform::DateTime now) {
    Load();
    std::vector<Entry> due;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.notification.fireTime > now) {
            ++it;
            continue;
        }
        // Moved out before the erase destroys it; erase then returns the next position, so only
        // the other branch steps forward.
        due.push_back(std::move(it->second));
        it = m_entries.erase(it);
    }
    if (due.empty()) return due;
    // The file is updated before the entries are handed out, so a crash while showing them does
    // not bring them back in the next run.
    Save();
    // The map is ordered by id, which is the order of adding, so the fire times still need
    // sorting.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return due;
}

// Read on first use, so a run that never schedules anything never touches the file.
void NotificationSchedule::Load() {
    if (m_loaded) return;
    // Set before the read, so a file that fails is tried only once by this object.
    m_loaded = true;
    if (!Platform::Files::FileExists(m_file)) return;
    try {
        const json document = json::parse(Platform::Files::ReadAllText(m_file));
        m_nextId = document.at("nextId").get<int>();
        for (const json& value : document.at("scheduled")) {
            const int id = value.at("id").get<int>();
            m_entries[id] = FromJson(value);
            // Keeps new ids clear of the stored ones: a nextId of 3 beside an entry with id 7
            // becomes 8.
            m_nextId = std::max(m_nextId, id + 1);
        }
    } catch (const std::exception& error) {
        // Entries read before the failure are dropped too, so half a file is never used.
        m_entries.clear();
        std::filesystem::path aside = m_file;
        aside += ".unreadable";
        std::error_code ignored;
        std::filesystem::rename(m_file, aside, ignored);
        Platform::Log::Error("The notification schedule " + m_file.string() + " cannot be read (" + error.what() +
                             "); it was moved to " + aside.string() + " and the schedule starts empty");
    }
}

void NotificationSchedule::Save() const {
    json scheduled = json::array();
    for (const auto& [id, entry] : m_entries) scheduled.push_back(ToJson(id, entry));
    const json document = {{"nextId", m_nextId}, {"scheduled", scheduled}};
    // The folder has to exist before the file can be written into it.
    Platform::Files::CreateFolder(m_file.parent_path());
    Platform::Files::ReplaceDurably(m_file, document.dump(2));
}

} // namespace Fernix::Desktop
