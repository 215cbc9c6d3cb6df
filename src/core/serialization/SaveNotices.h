#pragma once
// What the player must be told about the save file: the old progress could not be read (it was
// kept beside the new file), or progress cannot be saved at all. Each is posted at most once a run;
// the UI takes them when it can show them.

#include "platform/events/Event.h"

#include <vector>

namespace Fernix::Serialization {

enum class SaveNotice { OldProgressUnreadable, ProgressNotSaved };

class SaveNotices {
public:
    // Queues the notice and raises OnPosted, unless it was posted before in this run.
    static void Post(SaveNotice notice);
    // The queued notices, oldest first; the queue is left empty.
    static std::vector<SaveNotice> Take();
    static Platform::Event<>& OnPosted();
};

} // namespace Fernix::Serialization
